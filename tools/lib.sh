# shellcheck shell=bash
# What the shell scripts share, the checks in tests/, the release and CI:
# . "$(dirname "$0")/../tools/lib.sh"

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

# What the build decides, from the file that CMakeLists.txt writes and the
# build's tests name in FACTS: zip_name, zip_files, checksum, and more.
facts=(project_version zip_name zip_files widest_name checksum checksum_length oldest_windows memory_limit_mib past_memory_mib
    past_memory_linux_mib past_memory_windows_mib)
# shellcheck disable=SC2034 # set by read_facts for the scripts that source this
project_version="" zip_name="" zip_files="" widest_name="" checksum="" checksum_length="" oldest_windows="" memory_limit_mib=""
# shellcheck disable=SC2034 # set by read_facts for the scripts that source this
past_memory_mib="" past_memory_linux_mib="" past_memory_windows_mib=""
read_facts() {
    local fact
    [ -f "${FACTS-}" ] || fail "FACTS names no file of the build's facts: '${FACTS-}'"
    # shellcheck source=/dev/null # written by the build
    . "$FACTS"
    for fact in "${facts[@]}"; do
        [ -n "${!fact}" ] || fail "$FACTS gives no $fact"
    done
}

# The memory that a run of the program gets, so that a fault that makes it
# grow without end fails in seconds: on Linux the facts' memory_limit_mib of
# address space; AddressSanitizer reserves far more than that, so a
# sanitized program gets blocks of at most that instead; the 32-bit exe has
# its own limit.
memory_limit() { # memory_limit SANITIZED WINDOWS, after read_facts
    if [ -n "$1" ]; then
        export ASAN_OPTIONS=max_allocation_size_mb=$memory_limit_mib
    elif [ -z "$2" ]; then
        ulimit -v $((memory_limit_mib << 10))
    fi
}
