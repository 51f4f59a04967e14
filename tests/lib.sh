# shellcheck shell=bash
# What the shell checks share; each sources it: . "$(dirname "$0")/lib.sh"

fail() {
    echo "$*" >&2
    exit 1
}

# How a line that looks like one of the program's messages begins, as an
# extended regular expression: the file's name, an ending, or the output.
# shellcheck disable=SC2034 # read by the scripts that source this
message_start='^(in[.]csv: |: |standardni )'

# A text as its reader sees it: without a UTF-8 byte-order mark and without
# carriage returns.
plain() { # plain FILE
    LC_ALL=C sed '1s/^\xEF\xBB\xBF//' "$1" | tr -d '\r'
}

# Every line ends with CRLF, the last one too.
windows_text() { # windows_text FILE
    { ! grep -qv $'\r$' "$1" && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]; } ||
        fail "$1 has a line that does not end with CRLF"
}

# The memory that a run of the program gets, so that a fault that makes it
# grow without end fails in seconds: on Linux 256 MiB of address space;
# AddressSanitizer reserves far more than that, so a sanitized program gets
# blocks of at most 256 MiB instead; the 32-bit exe has its own limit.
memory_limit() { # memory_limit SANITIZED WINDOWS
    if [ -n "$1" ]; then
        export ASAN_OPTIONS=max_allocation_size_mb=256
    elif [ -z "$2" ]; then
        ulimit -v $((256 << 10))
    fi
}
