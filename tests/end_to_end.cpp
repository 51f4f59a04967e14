// Runs the program in a fresh directory per case and checks all it shows:
// standard output, standard error, the exit status, and that it left the
// directory as it found it. The same table runs as a Linux program and as a
// Windows program; the platforms differ only where a case says so.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The build says whether the program runs under AddressSanitizer, which
// reserves far more address space than any limit leaves.
constexpr bool sanitized = VYSLEDKY_SANITIZED;

// The same text with Windows line ends.
std::string windowsLines(const std::string& text)
{
    std::string lines;
    for (const char c : text) {
        lines += c == '\n' ? "\r\n"s : std::string(1, c);
    }
    return lines;
}

// What the platform's shell and runtime do differently, and nothing else.
// Every run is limited in memory, so that a program that grows without end
// fails in seconds instead of taking the machine's memory.
#ifdef _WIN32
constexpr bool windows = true;
constexpr const char* changeDirectory = "cd /d ";
constexpr const char* nullDevice = "NUL";
// A 32-bit process cannot hold this many bytes: its address space ends at
// 2 GB, and a string that outgrows 1 GB asks for twice that.
constexpr std::uintmax_t pastMemory = std::uintmax_t{VYSLEDKY_PAST_MEMORY_MIB} << 20;
// That address space is the limit.
const std::string limitMemory;

// cmd.exe: a Windows path cannot hold a double quote.
std::string quoted(const fs::path& path)
{
    return '"' + path.string() + '"';
}

// std::system returns the command's exit code itself.
int exitStatus(int raw)
{
    return raw;
}

// Text mode writes every line end as "\r\n".
std::string expected(const std::string& text)
{
    return windowsLines(text);
}
#else
constexpr bool windows = false;
constexpr const char* changeDirectory = "cd ";
constexpr const char* nullDevice = "/dev/null";
// The shell limits the program's address space, below this; under
// AddressSanitizer, its allocator refuses any larger block. The build gives
// both figures, as it gives the scripts.
constexpr std::uintmax_t pastMemory = std::uintmax_t{VYSLEDKY_PAST_MEMORY_MIB} << 20;
const std::string limitMemory =
    sanitized ? "export ASAN_OPTIONS=max_allocation_size_mb=" +
                    std::to_string(VYSLEDKY_MEMORY_LIMIT_MIB) + " && "
              : "ulimit -v " + std::to_string(VYSLEDKY_MEMORY_LIMIT_MIB * 1024) + " && ";

std::string quoted(const fs::path& path)
{
    std::string text = "'";
    for (const char c : path.string()) {
        text += c == '\'' ? "'\\''"s : std::string(1, c);
    }
    return text + "'";
}

// A death by signal reads as the shell reports it, 128 and the signal.
int exitStatus(int raw)
{
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

std::string expected(const std::string& text)
{
    return text;
}
#endif

// libc++'s filebuf reports no failed read: it looks like the end of the file.
#ifdef _LIBCPP_VERSION
constexpr bool libcxx = true;
#else
constexpr bool libcxx = false;
#endif

// readError: in.csv is a file whose every read fails.
enum class Input { file, missing, directory, readError };

// What one run shows, with "\n" for a line end.
struct Result {
    std::string out;
    std::string err;
    int status = 0;
};

struct Case {
    std::string name;
    std::string csv; // what "in.csv" holds, for Input::file
    Result result;
    std::optional<Result> onWindows; // where the Windows build differs
    Input input = Input::file;
    std::string args;
    bool fullStdout = false;
    // After csv, more bytes than the program could hold, then tail: NUL
    // bytes, or fill where a case needs others.
    bool overMemory = false;
    std::string tail;
    char fill = '\0';
};

Result listed(std::string out)
{
    return {.out = std::move(out)};
}

Result rejected(const std::string& fault)
{
    return {.err = "in.csv: " + fault + "\n", .status = 1};
}

// One line of the listing: who, then what follows the comma.
std::string line(const std::string& who, const std::string& rest)
{
    return who + ", " + rest + "\n";
}

const std::string record2 = "Gama;Delta;1;20\n";
const std::string twoRecords = "Alfa;Beta;2;17.5\n" + record2;
const std::string line2 = line("Gama Delta", "1. pokus, ziskane body: 20");
const std::string twoLines = line("Alfa Beta", "2. pokus, ziskane body: 17.5") + line2;
// The shape fault, with what the record's line holds.
std::string shape(const std::string& found)
{
    return " nema tvar jmeno;prijmeni;pokus;body: " + found;
}
const std::string blankLine = shape("radek je prazdny");
const std::string nulInName = shape("jmeno obsahuje nulovy bajt");
const std::string tabSeparated = shape("pole jsou oddelena tabulatorem, ne strednikem");
const std::string commaSeparated = shape("pole jsou oddelena carkou, ne strednikem");
const std::string noSemicolon = shape("radek nema zadny strednik");
const std::string emptyFields = shape("radek ma jen prazdna pole");
const std::string carriageReturns = shape("radky konci jen znakem CR");
const std::string commaInField = shape("pole jsou oddelena carkou, ktera je i uvnitr pole");
const std::string spaceSeparated = shape("pole jsou oddelena mezerami, ne strednikem");
const std::string emptyAfterPoints = shape("za body jsou prazdna pole");
const std::string inQuotes = ": cislo je v uvozovkach";
const std::string inApostrophes = ": cislo je v apostrofech";
const std::string blankAfter = ": za cislem je mezera";
const std::string isHeader = ": radek zahlavi do souboru nepatri";
const std::string ctrlZ = ": soubor konci znakem Ctrl+Z";
const std::string mark = "\xef\xbb\xbf"; // UTF-8 byte-order mark
// "\xc4\x8d" is a two-byte letter: it takes two of the 49 bytes.
const std::string name47 = std::string(45, 'a') + "\xc4\x8d";
const std::string name49 = std::string(47, 'a') + "\xc4\x8d";
const std::string name50 = std::string(48, 'a') + "\xc4\x8d";

// The faults that name a field, given the field as the message shows it.
std::string notWhole(const std::string& shown)
{
    return ": pokus \"" + shown + "\" neni cele cislo";
}

std::string attemptOutOfRange(const std::string& shown)
{
    return ": pokus \"" + shown + "\" je mimo rozsah -2147483648 az 2147483647";
}

std::string notNumber(const std::string& shown)
{
    return ": body \"" + shown + "\" nejsou cislo";
}

std::string decimalComma(const std::string& shown)
{
    return notNumber(shown) + ": desetinna cast se oddeluje teckou";
}

std::string pointsOutOfRange(const std::string& shown)
{
    return ": body \"" + shown + "\" jsou mimo rozsah";
}

// Decimal digits times a factor, as on paper.
std::string times(std::string digits, std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        carry += static_cast<std::uint64_t>(*digit - '0') * factor;
        *digit = static_cast<char>('0' + carry % 10);
        carry /= 10;
    }
    for (; carry > 0; carry /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    }
    return digits;
}

std::string power(std::uint64_t base, int exponent)
{
    std::string digits = "1";
    for (int i = 0; i < exponent; ++i) {
        digits = times(digits, base);
    }
    return digits;
}

// k times 2^-1075, half the least subnormal, written out exactly as
// k * 5^1075 / 10^1075: 1,075 digits after the point. An odd k is halfway
// between two neighbouring doubles.
std::string halves(std::uint64_t k)
{
    const std::string digits = times(power(5, 1075), k);
    return "0." + std::string(1075 - digits.size(), '0') + digits;
}

// Halfway from the largest double, (2^53 - 1) * 2^971, to 2^1024: the
// integer 2^970 * (2^54 - 1), and 2^54 - 1 = (2^27 - 1) * (2^27 + 1).
const std::string overflowHalfway = times(times(power(2, 970), (1u << 27) - 1), (1u << 27) + 1);

// One less: its last digit is 2, so no borrow.
std::string belowOverflowHalfway()
{
    std::string digits = overflowHalfway;
    --digits.back();
    return digits;
}

// (2j + 1) * 2^-1075 for the odd j = 6072077719331983, as an integer times
// 10^-1075: halfway between j and j + 1 least subnormals, in 768 digits.
const std::string halfway768 = times(power(5, 1075), 2 * 6072077719331983u + 1);

// ASCII text as an editor saves it in UTF-16, its mark first.
std::string utf16(const std::string& text, bool little)
{
    std::string bytes = little ? "\xff\xfe" : "\xfe\xff";
    for (const char c : text) {
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// A digit far past those that can decide a double, nudging a tie up.
const std::string nudge = std::string(300, '0') + "1";

std::vector<Case> cases()
{
    // Record 1 is rejected; a well-formed record 2 follows it.
    const auto record1 = [](std::string name, const std::string& line, const std::string& fault) {
        return Case{
            .name = std::move(name), .csv = line + record2, .result = rejected("zaznam 1" + fault)};
    };
    const auto attempt = [&](std::string name, const std::string& text, const std::string& fault) {
        return record1(std::move(name), "Alfa;Beta;" + text + ";17.5\n", fault);
    };
    const auto badPoints = [&](std::string name, const std::string& text,
                               const std::string& fault) {
        return record1(std::move(name), "Alfa;Beta;2;" + text + "\n", fault);
    };
    const auto points = [](std::string name, std::string first, std::string second,
                           std::string out1, std::string out2) {
        return Case{.name = std::move(name),
                    .csv = "Alfa;Beta;2;" + first + "\nGama;Delta;1;" + second + "\n",
                    .result = listed(line("Alfa Beta", "2. pokus, ziskane body: " + out1) +
                                     line("Gama Delta", "1. pokus, ziskane body: " + out2))};
    };
    const auto firstName = [](std::string name, const std::string& start,
                              const std::string& jmeno) {
        return Case{.name = std::move(name),
                    .csv = start + jmeno + ";Beta;2;17.5\n" + record2,
                    .result =
                        listed(line(jmeno + " Beta", "2. pokus, ziskane body: 17.5") + line2)};
    };
    std::vector<Case> all = {
        {.name = "TwoRecords", .csv = twoRecords, .result = listed(twoLines)},
        {.name = "NoLineEndAtEnd",
         .csv = "Alfa;Beta;2;17.5\nGama;Delta;1;20",
         .result = listed(twoLines)},
        {.name = "LinesAfterRecord2Ignored",
         .csv = twoRecords + "not a record\n;;x;y\n",
         .result = listed(twoLines)},
        {.name = "WindowsLineEnds",
         .csv = "Alfa;Beta;2;17.5\r\nGama;Delta;1;20\r\n",
         .result = listed(twoLines)},
        {.name = "BlanksBeforeNumbers",
         .csv = "Alfa;Beta; 2;\t17.5\nGama;Delta;\v\f 1; \r 20\n",
         .result = listed(twoLines)},
        {.name = "ArgumentsIgnored",
         .csv = twoRecords,
         .result = listed(twoLines),
         .args = "other.csv -h"},
        {.name = "EmptyNames",
         .csv = ";Beta;2;17.5\nGama;;1;20\n",
         .result = listed(line(" Beta", "2. pokus, ziskane body: 17.5") +
                          line("Gama ", "1. pokus, ziskane body: 20"))},
        {.name = "NamesKeptAsBytes",
         .csv = " Alfa ;Be ta;2;17.5\n" + name49 + ";\xc5\xbd" + "ak;1;20\n",
         .result = listed(line(" Alfa  Be ta", "2. pokus, ziskane body: 17.5") +
                          line(name49 + " \xc5\xbd" + "ak", "1. pokus, ziskane body: 20"))},
        {.name = "BlanksBeforeSurnameKept",
         .csv = "Alfa; \tBeta;2;17.5\n" + record2,
         .result = listed(line("Alfa  \tBeta", "2. pokus, ziskane body: 17.5") + line2)},
        {.name = "NulInSurnameKept",
         .csv = "Alfa;Be\0ta;2;17.5\n"s + record2,
         .result = listed(line("Alfa Be\0ta"s, "2. pokus, ziskane body: 17.5") + line2)},
        {.name = "AttemptSignsAndLimits",
         .csv = "Alfa;Beta;-2147483648;1\nGama;Delta;+2147483647;2\n",
         .result = listed(line("Alfa Beta", "-2147483648. pokus, ziskane body: 1") +
                          line("Gama Delta", "2147483647. pokus, ziskane body: 2"))},
        {.name = "AttemptLeadingZeros",
         .csv = "Alfa;Beta;+0002147483647;1\nGama;Delta;-0;2\n",
         .result = listed(line("Alfa Beta", "2147483647. pokus, ziskane body: 1") +
                          line("Gama Delta", "0. pokus, ziskane body: 2"))},
        {.name = "AttemptThousandsOfLeadingZeros",
         .csv = "Alfa;Beta;" + std::string(3000, '0') + "2147483647;1\nGama;Delta;-" +
                std::string(3000, '0') + "2147483648;2\n",
         .result = listed(line("Alfa Beta", "2147483647. pokus, ziskane body: 1") +
                          line("Gama Delta", "-2147483648. pokus, ziskane body: 2"))},
        points("PointsSigned", "-0.25", "+3", "-0.25", "3"),
        points("PointsRoundedToSixDigits", "17.1234567", "0.00009999996", "17.1235", "0.0001"),
        points("PointsPlainAtLimits", "999999", "0.0001", "999999", "0.0001"),
        // Every runtime this builds with writes two exponent digits.
        points("PointsScientificBeyond", "1000000", "0.00001", "1e+06", "1e-05"),
        points("PointsScientificAfterRounding", "999999.5", "-1234567", "1e+06", "-1.23457e+06"),
        points("PointsWithExponent", "1.5e3", "2E-2", "1500", "0.02"),
        points("PointsZero", "0", "0.000", "0", "0"),
        points("PointsNegativeZero", "-0", "-0.000", "-0", "-0"),
        points("PointsWithoutWholeOrFraction", ".5", "17.", "0.5", "17"),
        points("PointsSignedFractionAndExponent", "+.5e-3", "-007.50E+2", "0.0005", "-750"),
        points("PointsSubnormal", "4.9e-324", "2e-308", "4.94066e-324", "2e-308"),
        points("PointsTooSmallGiveZero", "1e-400", "2.4e-324", "0", "0"),
        // The second rounds down to the largest double, not past it.
        points("PointsLargestDouble", "1.7976931348623157e308", "1.7976931348623158e308",
               "1.79769e+308", "1.79769e+308"),
        // Long numbers keep their nearest double, ties to even: 1.5 and 2.5
        // least subnormals go to 2, half of one to 0, until a digit hundreds
        // of places on tips them up; zeros there tip nothing.
        points("PointsHalfwaysTieToEven", halves(3), halves(5), "9.88131e-324", "9.88131e-324"),
        points("PointsHalfOfLeastTiesToZero", halves(1), "-" + halves(1), "0", "-0"),
        points("PointsHalfwaysNudgedUp", halves(1) + nudge, halves(5) + nudge, "4.94066e-324",
               "1.4822e-323"),
        // Past the digits kept, any non-zero digit tips a tie, not only a 1
        // and not only as the last.
        points("PointsTieTippedByAnyDigit", halves(1) + std::string(50, '0') + "2",
               halves(1) + std::string(50, '0') + "10", "4.94066e-324", "4.94066e-324"),
        // The longest a halfway point gets: 768 significant digits, halfway
        // from an odd multiple of the least subnormal to an even one.
        points("PointsHalfwayOf768Digits", halfway768 + "e-1075", "-" + halfway768 + "e-1075",
               "3.00001e-308", "-3.00001e-308"),
        points("PointsTiesKeptPastZeros", halves(5) + std::string(1000, '0'),
               halves(1) + std::string(1000, '0'), "9.88131e-324", "0"),
        points("PointsJustBelowOverflow", belowOverflowHalfway() + "." + std::string(50, '9'),
               "-" + belowOverflowHalfway() + "." + std::string(1000, '9'), "1.79769e+308",
               "-1.79769e+308"),
        points("PointsThousandsOfLeadingZeros", std::string(3000, '0') + "17.5",
               "-0." + std::string(3000, '0') + "175e3003", "17.5", "-175"),
        points("PointsLongExponents", "17.5e-" + std::string(3000, '0'),
               "175" + std::string(3000, '0') + "e-" + std::string(1000, '0') + "3002", "17.5",
               "1.75"),
        // An exponent pays back as many zeros as a line can hold.
        points("PointsExponentPaysBackMillionZeros",
               "0." + std::string(1'000'000, '0') + "1e1000001",
               "1" + std::string(1'000'000, '0') + "e-1000000", "1", "1"),
        // Each of two long numbers is read from its own digits and exponent,
        // however far the exponent lies, never from the other's.
        points("PointsPastKeptDigitsInBothRecords", std::string(900, '1') + "e-599",
               std::string(900, '1') + "e-10000000000000", "1.11111e+300", "0"),
        points("PointsLongExponentsBelowDouble", "1e-" + std::string(3000, '9'),
               "-" + std::string(3000, '9') + "e-99999999999999999999999", "0", "-0"),

        {.name = "MarkSkipped", .csv = mark + twoRecords, .result = listed(twoLines)},
        firstName("MarkBeforeName47Bytes", mark, name47),
        firstName("MarkBeforeName49Bytes", mark, name49),
        record1("MarkBeforeName50Bytes", mark + name50 + ";Beta;2;17.5\n",
                ": jmeno je delsi nez 49 bajtu"),
        {.name = "MarkOnly", .csv = mark, .result = rejected("zaznam 1 chybi")},
        {.name = "MarkElsewhereKeptAsBytes",
         .csv = "Alfa;Be" + mark + "ta;2;17.5\n" + mark + record2,
         .result = listed(line("Alfa Be" + mark + "ta", "2. pokus, ziskane body: 17.5") +
                          line(mark + "Gama Delta", "1. pokus, ziskane body: 20"))},
        // Letters whose first bytes are the mark's are put back whole.
        firstName("LetterLikeMarkOneByte", "", "\xef\xbc\xa1lfa"),
        firstName("LetterLikeMarkTwoBytes", "", "\xef\xbb\x80lfa"),
        firstName("LetterLikeUtf16MarkLittleEndian", "", "\xff\xfflfa"),
        firstName("LetterLikeUtf16MarkBigEndian", "", "\xfe\xfelfa"),
        // Only the file's first bytes can be UTF-16's mark.
        firstName("Utf16MarkAfterUtf8Mark", mark,
                  "\xff\xfe"
                  "Alfa"),

        {.name = "MissingFile",
         .result = rejected("soubor nelze otevrit"),
         .input = Input::missing},
        {.name = "DirectoryNamedInCsv",
         .result = rejected("soubor nelze otevrit"),
         .input = Input::directory},
        {.name = "EmptyFile", .csv = "", .result = rejected("zaznam 1 chybi")},
        {.name = "OneRecord", .csv = "Alfa;Beta;2;17.5\n", .result = rejected("zaznam 2 chybi")},
        {.name = "OneRecordNoLineEnd",
         .csv = "Alfa;Beta;2;17.5",
         .result = rejected("zaznam 2 chybi")},
        {.name = "ReadError",
         .result = libcxx ? rejected("zaznam 1 chybi") : rejected("soubor nelze precist"),
         .input = Input::readError},
        // Number fields take no more memory however long they are; only the
        // surname is held whole, and where memory ends, that is the fault.
        {.name = "PointsPastMemory",
         .csv = "Alfa;Beta;2;" + std::string(40, '1'),
         .result = rejected("zaznam 1" + notNumber(std::string(40, '1') + "...")),
         .overMemory = true,
         .tail = "\n" + record2},
        {.name = "SurnamePastMemory",
         .csv = "Alfa;",
         .result = rejected("zaznam 1: prijmeni se nevejde do pameti"),
         .overMemory = true,
         .tail = "\n" + record2},
        // Past memory, its bytes are gone: it cannot be judged an empty row.
        {.name = "BlankSurnamePastMemory",
         .csv = ";",
         .result = rejected("zaznam 1: prijmeni se nevejde do pameti"),
         .overMemory = true,
         .tail = ";;\n" + record2,
         .fill = ' '},

        record1("Name50Bytes", name50 + ";Beta;2;17.5\n", ": jmeno je delsi nez 49 bajtu"),
        {.name = "Name50BytesInRecord2",
         .csv = "Alfa;Beta;2;17.5\n" + std::string(60, 'g') + ";Delta;1;20\n",
         .result = rejected("zaznam 2: jmeno je delsi nez 49 bajtu")},
        // A line without any ";" has no first name to be too long.
        record1("LineWithoutSeparators", "Jana Marie Novakova-Svobodova,Dvorakova-Cerna,2,17.5\n",
                commaSeparated),
        // What the line holds is told past the 49 bytes that a name keeps.
        record1("TabsPast49Bytes", std::string(60, 'a') + "\t2\t17.5\n", tabSeparated),
        record1("LetterPast49Blanks", std::string(55, ' ') + "x\n", noSemicolon),
        record1("NewlineAs49thByteOfName", std::string(48, 'a') + "\nBeta;2;17.5\n", noSemicolon),
        record1("NulAs49thByteOfName", std::string(48, 'a') + "\0;Beta;2;17.5\n"s, nulInName),
        record1("NulAfter49BytesOfName", std::string(49, 'a') + "\0;Beta;2;17.5\n"s, nulInName),
        record1("NulInName", "Al\0fa;Beta;2;17.5\n"s, nulInName),
        // A NUL decides at once, before the line's end and also within the
        // 49 bytes that make a name too long.
        {.name = "NulBeforeNewlineInName",
         .csv = "\0\n;;7;2\n;;3;0\n"s,
         .result = rejected("zaznam 1" + nulInName)},
        record1("NulAndNewlineIn50Bytes", std::string(33, 'a') + "\0\n"s + std::string(15, 'a'),
                nulInName),
        {.name = "NulInNameOfRecord2",
         .csv = "Alfa;Beta;2;17.5\nGa\0ma;Delta;1;20\n"s,
         .result = rejected("zaznam 2" + nulInName)},
        record1("NewlineInName", "Alfa\nBeta;Beta;2;17.5\n", noSemicolon),
        {.name = "FileEndsInName", .csv = "Alfa", .result = rejected("zaznam 1" + noSemicolon)},
        {.name = "FileEndsInSurname",
         .csv = "Alfa;Beta",
         .result = rejected("zaznam 1" + shape("ma 2 pole misto 4"))},
        // Only the "\r" of a "\r\n" belongs to the line's end, but on Windows
        // text mode has made "\r\r\n" one.
        {.name = "CarriageReturnLine",
         .csv = "Alfa;Beta;2;17.5\n\r\r\n" + record2,
         .result = rejected("zaznam 2" + carriageReturns),
         .onWindows = rejected("zaznam 2" + blankLine)},

        record1("NewlineInSurname", "Alfa;Beta\nBeta;2;17.5\n", shape("ma 2 pole misto 4")),
        // The surname's read ends with its line, so record 2 is never taken
        // for the rest of record 1.
        record1("SurnameWithoutSeparator", "Alfa;Beta,2,17.5\nGama,Delta;1;20\n",
                shape("ma 2 pole misto 4")),
        record1("RecordOverTwoLines", "Alfa;Beta;\n2;17.5\n", shape("ma 3 pole misto 4")),
        {.name = "FileEndsAfterAttempt",
         .csv = "Alfa;Beta;2",
         .result = rejected("zaznam 1" + shape("ma 3 pole misto 4"))},
        // The fields are counted to the line's end, however far it is.
        record1("ExtraField", "Alfa;Beta;2;17.5;3\n", shape("ma 5 poli misto 4")),
        record1("ManyEmptyFields", "Alfa;Beta;2;17.5" + std::string(3000, ';') + "\n",
                emptyAfterPoints),
        record1("ManyExtraFields", "Alfa;Beta;2;17.5" + std::string(3000, ';') + "x\n",
                shape("ma 3004 poli misto 4")),
        // A "\r" at the file's end ends no line: it is a byte of it.
        {.name = "CarriageReturnEndsFileAfterSurname",
         .csv = "A;B;\r",
         .result = rejected("zaznam 1" + carriageReturns)},
        // Each record's numbers start afresh, however long the last ones.
        {.name = "AttemptsAfterLongNumbers",
         .csv = "Alfa;Beta;0000000000000000000002;" + std::string(900, '1') +
                "e-899\nGama;Delta;1000000000;20\n",
         .result = listed(line("Alfa Beta", "2. pokus, ziskane body: 1.11111") +
                          line("Gama Delta", "1000000000. pokus, ziskane body: 20"))},
        // A lone "\r" ends no line, so the next record makes more fields.
        record1("LoneCarriageReturn", "Alfa;Beta;2;17.5\r", carriageReturns),
        {.name = "BlankLineBetweenRecords",
         .csv = "Alfa;Beta;2;17.5\n\n" + record2,
         .result = rejected("zaznam 2" + blankLine)},

        attempt("AttemptNotANumber", "x", notWhole("x")),
        attempt("AttemptMissing", "", notWhole("")),
        attempt("AttemptFraction", "2.0", notWhole("2.0")),
        attempt("AttemptSignOnly", "-", notWhole("-")),
        attempt("AttemptTwoSigns", "+-2", notWhole("+-2")),
        attempt("AttemptHexadecimal", "0x10", notWhole("0x10")),
        attempt("AttemptWithSlash", "1/2", notWhole("1/2")),
        attempt("AttemptInfinite", "inf", notWhole("inf")),
        attempt("AttemptNotANumberNan", "nan", notWhole("nan")),
        attempt("AttemptBackspaceShown", "2\x08", notWhole("2\\x08")),
        attempt("AttemptCancelShown", "2\x18", notWhole("2\\x18")),
        // A control byte is no blank to skip before a number.
        attempt("AttemptAfterControlByte",
                "\x01"
                "2",
                notWhole("\\x012")),
        attempt("AttemptUnitSeparatorShown", "2\x1f", notWhole("2\\x1f")),
        attempt("AttemptDataLinkEscapeShown", "2\x10", notWhole("2\\x10")),
        attempt("AttemptAboveRange", "2147483648", attemptOutOfRange("2147483648")),
        attempt("AttemptBelowRange", "-2147483649", attemptOutOfRange("-2147483649")),
        // Ten digits can still be out of range; eleven never fit it.
        attempt("AttemptTenDigitsAboveRange", "9999999999", attemptOutOfRange("9999999999")),
        attempt("AttemptElevenDigits", "12345678901", attemptOutOfRange("12345678901")),
        attempt("AttemptPlusKeptInMessage", "+2147483648", attemptOutOfRange("+2147483648")),
        attempt("AttemptShownCutAfter40Bytes", std::string(41, '9'),
                attemptOutOfRange(std::string(40, '9') + "...")),
        // The 41st byte is counted, never kept, whatever it is.
        attempt("AttemptBlankAfter40Bytes", std::string(40, 'x') + " y",
                notWhole(std::string(40, 'x') + "...")),

        badPoints("DecimalComma", "17,5", decimalComma("17,5")),
        badPoints("SignedDecimalComma", "-17,5", decimalComma("-17,5")),
        badPoints("LetterFInPoints", "1f5", notNumber("1f5")),
        badPoints("CapitalFInPoints", "1F5", notNumber("1F5")),
        badPoints("DecimalCommaWithExponent", ",5e3", decimalComma(",5e3")),
        badPoints("TwoCommasNoHint", "1,234,5", notNumber("1,234,5")),
        badPoints("CommaInNonNumberNoHint", "17,5x", notNumber("17,5x")),
        // With "." in their place these are still no numbers.
        badPoints("CommaBeforeBareExponentNoHint", "17,5e", notNumber("17,5e")),
        badPoints("CommaAloneNoHint", ",", notNumber(",")),
        badPoints("PointsMissing", "", notNumber("")),
        // Each number starts afresh: the points after a long attempt hold
        // none of its bytes, its digits or its grammar.
        record1("PointsMissingAfterLongAttempt", "Alfa;Beta;0000000000000002;\n", notNumber("")),
        badPoints("PointsTwoSigns", "+-5", notNumber("+-5")),
        badPoints("PointsOnlyDecimalPoint", ".", notNumber(".")),
        badPoints("PointsInfinite", "inf", notNumber("inf")),
        badPoints("PointsInfinityWord", "-Infinity", notNumber("-Infinity")),
        badPoints("PointsNotANumber", "NaN", notNumber("NaN")),
        badPoints("PointsHexadecimal", "0xa", notNumber("0xa")),
        badPoints("PointsWithColon", "17:5", notNumber("17:5")),
        badPoints("PointsHexadecimalFloat", "0x1p3", notNumber("0x1p3")),
        badPoints("PointsDigitGrouping", "1 000", notNumber("1 000")),
        badPoints("ExponentWithoutDigits", "17e", notNumber("17e")),
        badPoints("ExponentSignWithoutDigits", "17e+", notNumber("17e+")),
        badPoints("ExponentTwice", "1e5e5", notNumber("1e5e5")),
        badPoints("ExponentAfterLonePoint", ".e5", notNumber(".e5")),
        badPoints("ExponentSignAfterDigits", "1e5-3", notNumber("1e5-3")),
        badPoints("ExponentWithoutMantissa", "e5", notNumber("e5")),
        badPoints("SignedExponentWithoutMantissa", "-e5", notNumber("-e5")),
        badPoints("PointsControlBytesShown", "1\x7f\x01\xc4\x8d", notNumber("1\\x7f\\x01\xc4\x8d")),
        badPoints("PointsShown40BytesWhole", "1" + std::string(38, '0') + "x",
                  notNumber("1" + std::string(38, '0') + "x")),
        badPoints("PointsBeyondDouble", "1e400", pointsOutOfRange("1e400")),
        badPoints("PointsBelowLowestDouble", "-1e400", pointsOutOfRange("-1e400")),
        badPoints("PointsJustPastLargestDouble", "1.7976931348623159e308",
                  pointsOutOfRange("1.7976931348623159e308")),
        // The tie goes to even, and the largest double is odd.
        badPoints("PointsOverflowHalfway", overflowHalfway,
                  pointsOutOfRange(overflowHalfway.substr(0, 40) + "...")),
        badPoints("PointsLongExponentBeyondDouble", "1e" + std::string(3000, '9'),
                  pointsOutOfRange("1e" + std::string(38, '9') + "...")),
        // The points run to the line's end, which here is the next line's.
        record1("NumbersOnNextLine", "Alfa;Beta;2;\n17.5\n", notNumber("")),
        // A "\r" ends a field only before a "\n".
        badPoints("CarriageReturnInPoints", "17.5\rx", notNumber("17.5\\x0dx")),
        // The byte after a lone "\r" stays in its field.
        {.name = "CarriageReturnBeforeTabInSurname",
         .csv = "Alfa;Be\r\tta;2;17.5\n" + record2,
         .result = listed(line("Alfa Be\r\tta", "2. pokus, ziskane body: 17.5") + line2)},
        {.name = "CarriageReturnAtEndOfFile",
         .csv = "Alfa;Beta;2;17.5\r",
         .result = rejected("zaznam 1" + notNumber("17.5\\x0d"))},
        {.name = "Record2Malformed",
         .csv = "Alfa;Beta;2;17.5\nGama;Delta;1;20,5\n",
         .result = rejected("zaznam 2" + decimalComma("20,5"))},

        // Windows reads the file in text mode: Ctrl-Z ends it there, and
        // "\r\r\n" reaches the program as "\r\n". Where the file goes on
        // past the Ctrl-Z that ended a record's line or came in its place,
        // the message says so; a Ctrl-Z that is the file's last byte ends
        // nothing early.
        {.name = "CtrlZAfterPoints",
         .csv = "Alfa;Beta;2;17.5\x1a\n" + record2,
         .result = rejected("zaznam 1" + notNumber("17.5\\x1a")),
         .onWindows = rejected("zaznam 2 chybi" + ctrlZ)},
        {.name = "CtrlZInSurname",
         .csv = "Alfa;Be\x1ata;2;17.5\n" + record2,
         .result = listed(line("Alfa Be\x1ata", "2. pokus, ziskane body: 17.5") + line2),
         .onWindows = rejected("zaznam 1 chybi" + ctrlZ)},
        {.name = "CtrlZAfterAttempt",
         .csv = "Alfa;Beta;2\x1a;17.5\n" + record2,
         .result = rejected("zaznam 1" + notWhole("2\\x1a")),
         .onWindows = rejected("zaznam 1 chybi" + ctrlZ)},
        {.name = "CtrlZStartsRecord2",
         .csv = "Alfa;Beta;2;17.5\n\x1a" + record2,
         .result = listed(line("Alfa Beta", "2. pokus, ziskane body: 17.5") +
                          line("\x1aGama Delta", "1. pokus, ziskane body: 20")),
         .onWindows = rejected("zaznam 2 chybi" + ctrlZ)},
        {.name = "CtrlZEndsFile",
         .csv = "Alfa;Beta;2;17.5\nGama;Delta;1;20\x1a",
         .result = rejected("zaznam 2" + notNumber("20\\x1a")),
         .onWindows = listed(twoLines)},
        {.name = "CtrlZEndsFileAfterFault",
         .csv = "Alfa;Beta;2;17.5\nGama;Delta;x;20\x1a",
         .result = rejected("zaznam 2" + notWhole("x"))},
        {.name = "CtrlZAfterLastLine", .csv = twoRecords + "\x1a", .result = listed(twoLines)},
        // A fault decided before the line's end owes nothing to a Ctrl-Z.
        {.name = "CtrlZAfterNulInName",
         .csv = "Al\0fa;Beta;2;17.5\x1a\n"s + record2,
         .result = rejected("zaznam 1" + nulInName)},
        {.name = "DoubleCarriageReturn",
         .csv = "Alfa;Beta;2;17.5\r\r\n" + record2,
         .result = rejected("zaznam 1" + notNumber("17.5\\x0d")),
         .onWindows = listed(twoLines)},

        {.name = "StdoutCannotBeWritten",
         .csv = twoRecords,
         .result = {.err = "standardni vystup nelze zapsat\n", .status = 1},
         .fullStdout = true},
    };

    // What a spreadsheet or an editor writes instead of the format: one line,
    // record 1's or record 2's, judged alike with either line end and as the
    // file's last line without one.
    struct Written {
        std::string name;
        std::string line; // without its line end
        std::string fault;
        int record = 1;
    };
    const auto header = [](std::string name, std::string line, const std::string& shown) {
        return Written{std::move(name), std::move(line), notWhole(shown) + isHeader};
    };
    const std::vector<Written> written = {
        {"CommaSeparated", "Jana,Novakova,2,17.5", commaSeparated},
        {"TabSeparated", "Jana\tNovakova\t2\t17.5", tabSeparated},
        {"TabsBeforeCommas", "Jana\tNovakova\t2\t17,5", tabSeparated},
        {"TabsBeforeSpaces", "Jana\tNovakova 2 17.5", tabSeparated},
        // A comma that is no separator: in quotes, or a decimal comma, as a
        // spreadsheet with "," as its separator writes them.
        {"CommasAndQuotedDecimalComma", "Jana,Novakova,2,\"17,5\"", commaInField},
        {"CommasAndDecimalComma", "Jana,Novakova,2,17,5", commaInField},
        {"CommasAndSignedDecimalComma", "Jana,Novakova,2,-17,5", commaInField},
        {"CommasAndQuotedNameWithComma", "\"Novakova, Jana\",x,2,17.5", commaInField},
        // No "," here stands between two digits: the quotes alone tell.
        {"CommasAndCommaOnlyInQuotes", "\"Novakova, Jana\",x,y,17.5", commaInField},
        {"CommasAndFifthNumber", "Jana,Novakova,2,17.5,3", commaInField},
        // Every comma a separator, or the pair or the digits not whole.
        {"CommasAndEmptyColumns", "Jana,Novakova,2,17.5,,", commaSeparated},
        {"CommasAndQuotedNameWithoutComma", "\"Novakova\",Jana,2,17.5,", commaSeparated},
        {"CommasQuotedNameOfTwo", "\"Novakova, Jana\",17.5", commaSeparated},
        {"CommasAndQuoteNotClosed", "Jana,Novakova,2,\"x,y", commaSeparated},
        {"CommasQuotedNameOfThree", "\"Novakova, Jana\",2,17.5", commaSeparated},
        {"CommasDigitsAroundThirdComma", "a,b,1,2", commaSeparated},
        {"CommasDigitBeforeFourthOnly", "a,b,c,1,x", commaSeparated},
        {"CommasDigitAfterFourthOnly", "a,b,c,x,1", commaSeparated},
        {"CommasDigitsAroundFirstComma", "1,5,a,b,c", commaSeparated},
        // Digits before the fourth "," and later, but not right after it.
        {"CommasDigitsNotBesideFourth", "a,b,c,1, 2x3", commaSeparated},
        {"CommasAndFourWords", "a,b,c,d e f g", commaSeparated},
        {"CommaInThreeWords", "Jana Novakova 2,5", commaSeparated},
        {"FourCommasAndFourWords", "a,b,c,d,e f g h", commaSeparated},
        // Words between spaces, as typed or padded: the comma is a decimal one.
        {"SpacesAndDecimalComma", "Jana Novakova 2 17,5", spaceSeparated},
        {"SpacesOnly", "Jana Novakova 2 17.5", spaceSeparated},
        {"SpacesFiveWords", "Jana Marie Novakova 2 17,5", spaceSeparated},
        {"SpacesRunsOfThem", "  Jana  Novakova   2    17.5  ", spaceSeparated},
        {"SpacesAndTwoCommas", "a,b,c d e f", spaceSeparated},
        {"SpacesThreeWords", " Jana Novakova 2 ", noSemicolon},
        {"UnusedColumnsToTheRight", "Jana;Novakova;2;17.5;;", emptyAfterPoints},
        {"UnusedColumnToTheRight", "Jana;Novakova;2;17.5;", emptyAfterPoints},
        {"BlankColumnsToTheRight", "Jana;Novakova;2;17.5; ;\t", emptyAfterPoints},
        {"DecimalCommaThenEmptyColumns", "Jana;Novakova;2;17,5;;", emptyAfterPoints},
        {"TextInAColumnToTheRight", "Jana;Novakova;2;17.5;;x", shape("ma 6 poli misto 4")},
        {"DecimalCommaMadeSemicolon", "Jana;Novakova;2;17;5", shape("ma 5 poli misto 4")},
        {"VerticalTabToTheRight", "Jana;Novakova;2;17.5;\v", shape("ma 5 poli misto 4")},
        {"ThreeFields", "Jana;Novakova;2", shape("ma 3 pole misto 4")},
        {"TwoFields", "Jana;Novakova", shape("ma 2 pole misto 4")},
        {"EmptyLine", "", blankLine},
        {"EmptyLineAsRecord2", "", blankLine, 2},
        {"BlanksAsRecord2", " \t ", blankLine, 2},
        {"TwoBlanks", "  ", blankLine},
        header("HeaderRow", "jmeno;prijmeni;pokus;body", "pokus"),
        header("HeaderRowWithDiacritics", "Jm\xc3\xa9no;P\xc5\x99\xc3\xadjmen\xc3\xad;Pokus;Body",
               "Pokus"),
        // A header is judged by its two numbers' fields, and digits in its
        // names make it none the less one.
        header("HeaderWithDigits",
               "Jm\xc3\xa9no;P\xc5\x99\xc3\xadjmen\xc3\xad;Pokus (1-3);Body (max. 20)",
               "Pokus (1-3)"),
        header("HeaderWithRanges", "Jmeno;Prijmeni;Pokus (1-3);Body (0-20)", "Pokus (1-3)"),
        header("HeaderQuoted", "\"jmeno\";\"prijmeni\";\"pokus\";\"body\"", "\"pokus\""),
        header("HeaderInApostrophes", "'jmeno';'prijmeni';'pokus';'body'", "'pokus'"),
        header("HeaderWithBlanks", "jmeno ; prijmeni ; pokus ; body ", "pokus "),
        header("HeaderFiveColumns", "jmeno;prijmeni;pokus;body;poznamka", "pokus"),
        header("HeaderWithoutPointsName", "Jmeno;Prijmeni;Pokus;", "Pokus"),
        header("HeaderOneByteAttempt", "a;b;c;d", "c"),
        header("HeaderAttemptWithDigit", "a;b;1x;d", "1x"),
        header("HeaderAttemptLikeTime", "a;b;1:30;d", "1:30"),
        header("HeaderMixedQuotes", "a;b;\"2';'1\"", "\"2'"),
        header("HeaderQuotedTwoCommas", "a;b;\"1,5,0\";x", "\"1,5,0\""),
        // Either number's field written as a number makes a record with a
        // typo: with ".", one ",", in quotes or apostrophes, with blanks
        // around it, or as no whole number.
        {"AttemptNotANumberBesidePoints", "Alfa;Beta;x;17.5", notWhole("x")},
        {"AttemptWithDigit", "Alfa;Beta;2x;17.5", notWhole("2x")},
        {"AttemptNotANumberBesideDecimalComma", "Alfa;Beta;x;17,5", notWhole("x")},
        {"AttemptNotANumberBesideQuotedPoints", "Alfa;Beta;x;\"17.5\"", notWhole("x")},
        {"AttemptNotANumberBesideQuotedSignedPoints", "Alfa;Beta;x;\"-17.5\"", notWhole("x")},
        {"AttemptNotANumberBesideQuotedComma", "Alfa;Beta;x;\"1,5e3\"", notWhole("x")},
        {"AttemptNotANumberBesidePointsInApostrophes", "Alfa;Beta;'x';'17.5'",
         notWhole("'x'") + inApostrophes},
        {"AttemptNotANumberBesideSignedComma", "Alfa;Beta;x;-17,5", notWhole("x")},
        {"AttemptNotANumberBesideBlankedPoints", "Alfa;Beta;pokus ;17.5 \t", notWhole("pokus ")},
        {"AttemptFractionBesideNoPoints", "Alfa;Beta;2.5;x", notWhole("2.5")},
        {"AttemptDecimalCommaBesideNoPoints", "Alfa;Beta;1,5;x", notWhole("1,5")},
        {"AttemptQuotedNumberBesideNoPoints", "Alfa;Beta;\"1\";x", notWhole("\"1\"") + inQuotes},
        {"AttemptQuotedCommaBesideNoPoints", "Alfa;Beta;\"1,5\";x", notWhole("\"1,5\"") + inQuotes},
        {"AttemptTwoCommasBesideNoPoints", "Alfa;Beta;1,5,0;x", notWhole("1,5,0") + isHeader},
        {"HeaderRowAsRecord2", "jmeno;prijmeni;pokus;body", notWhole("pokus"), 2},
        // An empty attempt names no field.
        {"HeaderWithoutAttempt", "jmeno;prijmeni;;body", notWhole("")},
        {"HeaderWithBlankAttempt", "jmeno;prijmeni; \t;body", notWhole("")},

        // A number in quotes, as Gnumeric and Python's csv module write it,
        // or in apostrophes, as Calc and Python's csv can be told to.
        {"AttemptQuoted", "Alfa;Beta;\"2\";17.5", notWhole("\"2\"") + inQuotes},
        {"AttemptQuotedSigned", "Alfa;Beta;\"-2\";17.5", notWhole("\"-2\"") + inQuotes},
        {"PointsQuoted", "Alfa;Beta;2;\"17,5\"", notNumber("\"17,5\"") + inQuotes},
        {"AllFieldsQuoted", "\"Jana\";\"Novakova\";\"2\";\"17.5\"", notWhole("\"2\"") + inQuotes},
        {"NumbersQuotedWithDecimalComma", "Jana;Novakova;\"2\";\"17,5\"",
         notWhole("\"2\"") + inQuotes},
        {"AttemptQuotedInRecord2", "Petr;Svoboda;\"1\";20", notWhole("\"1\"") + inQuotes, 2},
        {"AttemptQuotedAfterBlanks", "Alfa;Beta; \t\"2\";17.5", notWhole("\"2\"") + inQuotes},
        {"AttemptQuotedBeforeBlanks", "Alfa;Beta;\"2\" ;17.5", notWhole("\"2\" ") + inQuotes},
        {"AttemptEmptyQuotes", "Alfa;Beta;\"\";17.5", notWhole("\"\"") + inQuotes},
        {"AttemptOneQuote", "Alfa;Beta;\";17.5", notWhole("\"")},
        {"AttemptOpeningQuoteOnly", "Alfa;Beta;\"2;17.5", notWhole("\"2")},
        {"AttemptClosingQuoteOnly", "Alfa;Beta;2\";17.5", notWhole("2\"")},
        {"AttemptQuoteNotFirst", "Alfa;Beta;x\"2\";17.5", notWhole("x\"2\"")},
        {"AttemptQuoteNotLast", "Alfa;Beta;\"2\"x;17.5", notWhole("\"2\"x")},
        {"PointsOpeningQuoteOnly", "Alfa;Beta;2;\"17,5", notNumber("\"17,5")},
        {"PointsQuotedPast40Bytes", "Alfa;Beta;2;\"" + std::string(45, '1') + "\"",
         notNumber("\"" + std::string(39, '1') + "...") + inQuotes},
        {"AllFieldsInApostrophes", "'Jana';'Novakova';'2';'17,5'", notWhole("'2'") + inApostrophes},
        {"AttemptInApostrophesBeforeBlank", "Alfa;Beta;'2' ;17.5",
         notWhole("'2' ") + inApostrophes},
        {"PointsInApostrophes", "Alfa;Beta;2;'17.5'", notNumber("'17.5'") + inApostrophes},
        {"AttemptOneApostrophe", "Alfa;Beta;';17.5", notWhole("'")},
        {"AttemptOpeningApostropheOnly", "Alfa;Beta;'2;17.5", notWhole("'2")},
        {"AttemptQuoteThenApostrophe", "Alfa;Beta;\"2';17.5", notWhole("\"2'")},

        // Blanks after a number, as typed around each ";".
        {"SpacesAroundEachSemicolon", "Jana ; Novakova ; 2 ; 17.5 ", notWhole("2 ") + blankAfter},
        {"BlankAfterEachNumber", "Jana;Novakova;2 ;17.5 ", notWhole("2 ") + blankAfter},
        {"TabAfterAttempt", "Alfa;Beta;2\t;17.5", notWhole("2\\x09") + blankAfter},
        {"BlanksAfterAttemptOutOfRange", "Alfa;Beta;2147483648  ;17.5",
         notWhole("2147483648  ") + blankAfter},
        {"BlankAfterPoints", "Alfa;Beta;2;17.5 ", notNumber("17.5 ") + blankAfter},
        {"BlanksAfterPointsOutOfRange", "Alfa;Beta;2;1e400 \t",
         notNumber("1e400 \\x09") + blankAfter},
        {"BlankAfterDecimalComma", "Alfa;Beta;2;17,5 ", decimalComma("17,5 ")},
        {"BlankAfterQuotedPoints", "Alfa;Beta;2;\"17.5\" ", notNumber("\"17.5\" ") + inQuotes},
        {"BlankInsideAttempt", "Alfa;Beta;2 0;17.5", notWhole("2 0")},
        {"BlankInsidePoints", "Alfa;Beta;2;17 .5", notNumber("17 .5")},
        {"BlankAfterNoNumber", "Alfa;Beta;2;x ", notNumber("x ")},
        {"BlankAfterAttemptFraction", "Alfa;Beta;2.5 ;17.5", notWhole("2.5 ")},
        {"BlankAfterAttemptSign", "Alfa;Beta;- ;17.5", notWhole("- ")},
        {"VerticalTabAfterAttempt", "Alfa;Beta;2\v;17.5", notWhole("2\\x0b")},

        // A spreadsheet's empty row, whatever its number of fields; it says
        // more than the fault of any of its fields.
        {"EmptyRow", ";;;", emptyFields},
        {"EmptyRowOfBlanks", " ;\t; ;  \t", emptyFields},
        {"EmptyRowOfTwoFields", ";", emptyFields},
        {"EmptyRowOfThreeFields", " ; ;\t", emptyFields},
        {"EmptyRowOfSixFields", ";;;;;", emptyFields},
        {"EmptyRowWithNameOf60Blanks", std::string(60, ' ') + ";;;", emptyFields},
        {"EmptyRowAsRecord2", ";;;", emptyFields, 2},
        // A byte other than a space or a tab makes it no empty row, even
        // where it stands past the field at fault.
        {"VerticalTabInEmptyRow", ";;;\v", notWhole("")},
        {"QuotedEmptyRowAsRecord2", "\"\";\"\";\"\";\"\"", notWhole("\"\"") + inQuotes, 2},
        {"VerticalTabInThreeFields", ";;\v", shape("ma 3 pole misto 4")},
        {"LetterAfterNameOf60Blanks", std::string(60, ' ') + ";;;x",
         ": jmeno je delsi nez 49 bajtu"},
        {"LetterAfterEmptyAttempt", " ; ; ; ;x", notWhole("")},
        {"LetterAtEndOfThreeFields", " ; ;\tx", shape("ma 3 pole misto 4")},

        {"CarriageReturnInSurname", "Alfa;Beta\r2;17.5", carriageReturns},
        {"CarriageReturnBetweenBlanks", " \r ", carriageReturns},
        // Only a shape fault says so, and the NUL comes first.
        {"NulBeforeCarriageReturn", "Al\0fa\rx;Beta;2;17.5"s, nulInName},
        {"CarriageReturnBeforeNul", "Al\rfa\0;Beta;2;17.5"s, nulInName},
        {"EmptyAttemptAtLineEnd", "Jana;Novakova;", shape("ma 3 pole misto 4")},
        // A missing field says more than the quotes of the attempt.
        {"QuotedAttemptAtLineEnd", "Jana;Novakova;\"2\"", shape("ma 3 pole misto 4")},
        // Blanks and commas past the 49 bytes that a name keeps count too.
        {"FiftyBlanks", std::string(50, ' '), blankLine},
        {"CommaAs49thByte", std::string(48, ' ') + ",", commaSeparated},
        {"CommaAs50thByte", std::string(49, ' ') + ",", commaSeparated},
    };
    const std::string good1 = "Jana;Novakova;2;17.5\n";
    for (const Written& w : written) {
        const auto add = [&](const std::string& suffix, const std::string& csv) {
            all.push_back({.name = w.name + suffix,
                           .csv = csv,
                           .result = rejected("zaznam " + std::to_string(w.record) + w.fault)});
        };
        const std::string before = w.record == 1 ? "" : good1;
        const std::string lines = before + w.line + "\n" + record2;
        add("", lines);
        add("Crlf", windowsLines(lines));
        // Without its line end, an empty line is no line at all.
        if (!w.line.empty()) {
            add("AtEnd", before + w.line);
        }
    }
    // Excel for Mac's CSV ends its lines in "\r" alone: the whole file is one
    // line.
    const std::vector<Case> carriageReturnsOnly = {
        {.name = "CarriageReturnsOnly",
         .csv = "Jana;Novakova;2;17.5\rPetr;Svoboda;1;20\r",
         .result = rejected("zaznam 1" + carriageReturns)},
        {.name = "CarriageReturnsWithCommas",
         .csv = "Jana,Novakova,2,17.5\rPetr,Svoboda,1,20\r",
         .result = rejected("zaznam 1" + carriageReturns)},
        {.name = "CarriageReturnsWithTabs",
         .csv = "Jana\tNovakova\t2\t17.5\rPetr\tSvoboda\t1\t20\r",
         .result = rejected("zaznam 1" + carriageReturns)},
        // Text mode on Windows makes "\r\r\n" a "\r\n", which ends the line.
        {.name = "CarriageReturnBeforeAttempt",
         .csv = "Alfa;Beta;\r\r\n" + record2,
         .result = rejected("zaznam 1" + carriageReturns),
         .onWindows = rejected("zaznam 1" + shape("ma 3 pole misto 4"))},
        {.name = "CarriageReturnLineFeedThenBlankLine",
         .csv = "Alfa;Beta;2;17.5\r\n\n" + record2,
         .result = rejected("zaznam 2" + blankLine)},
    };
    all.insert(all.end(), carriageReturnsOnly.begin(), carriageReturnsOnly.end());
    // The mark of UTF-16 in either byte order.
    for (const std::string& lines : {twoRecords, windowsLines(twoRecords)}) {
        for (const bool little : {true, false}) {
            all.push_back(
                {.name = std::string("Utf16") + (little ? "LittleEndian" : "BigEndian") +
                         (lines == twoRecords ? "" : "Crlf"),
                 .csv = utf16(lines, little),
                 .result = rejected("soubor je v kodovani UTF-16, ulozte ho jako UTF-8")});
        }
    }
    return all;
}

// Failure messages name the case rather than dump its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// The build names the program by a path that, under Wine, has no drive
// letter; made absolute from the build's own directory it gets one.
const fs::path& program()
{
    static const fs::path path = fs::absolute(VYSLEDKY_BUILT);
    return path;
}

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EndToEnd : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override
    {
        std::random_device entropy;
        do {
            root = fs::temp_directory_path() / ("vysledky-" + std::to_string(entropy()));
        } while (!fs::create_directory(root));
        fs::create_directory(root / "run");
    }

    void TearDown() override
    {
        fs::remove_all(root);
    }

    fs::path root;
};

TEST_P(EndToEnd, Run)
{
    const Case& c = GetParam();
    const fs::path run = root / "run";
    if (c.input == Input::file) {
        std::ofstream file(run / "in.csv", std::ios::binary);
        file << c.csv;
        if (c.overMemory && c.fill == '\0') {
            // Seeking past the end leaves a hole, which reads as NUL bytes
            // and takes no disk.
            file.seekp(static_cast<std::streamoff>(pastMemory), std::ios::cur);
        } else if (c.overMemory) {
            const std::string block(1 << 20, c.fill);
            for (std::uintmax_t i = 0; i < pastMemory >> 20; ++i) {
                file << block;
            }
        }
        file << c.tail;
    } else if (c.input == Input::directory) {
        fs::create_directory(run / "in.csv");
    } else if (c.input == Input::readError) {
        fs::create_symlink("/proc/self/mem", run / "in.csv");
    }

    const std::string stdoutPath = c.fullStdout ? "/dev/full" : quoted(root / "out");
    const std::string shell = limitMemory + changeDirectory + quoted(run) + " && " +
                              quoted(program()) + " " + c.args + " <" + nullDevice + " >" +
                              stdoutPath + " 2>" + quoted(root / "err");
    const int status = exitStatus(std::system(shell.c_str()));

    const Result& want = windows && c.onWindows ? *c.onWindows : c.result;
    EXPECT_EQ(status, want.status) << shell;
    EXPECT_EQ(slurp(root / "out"), expected(want.out));
    EXPECT_EQ(slurp(root / "err"), expected(want.err));

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(run)) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left, c.input == Input::missing ? std::set<std::string>{}
                                              : std::set<std::string>{"in.csv"});
    if (c.overMemory) {
        EXPECT_EQ(fs::file_size(run / "in.csv"), c.csv.size() + pastMemory + c.tail.size());
    } else if (c.input == Input::file) {
        EXPECT_EQ(slurp(run / "in.csv"), c.csv);
    }
}

// The cases that this build can run. A case it cannot is left out, not
// skipped, so that every test runs the program: under Wine a test that ran
// nothing has crashed after its skip, once in many runs.
std::vector<Case> casesRunHere()
{
    std::vector<Case> here;
    for (const Case& c : cases()) {
        // Windows has no device that refuses every write, as /dev/full does,
        // and no file whose reads fail, as /proc/self/mem's do; past the exe's
        // memory, blanks would take 1.2 GB of disk.
        const bool onWindows =
            !c.fullStdout && c.input != Input::readError && !(c.overMemory && c.fill != '\0');
        // AddressSanitizer ends a program that runs out of memory.
        if ((!windows || onWindows) && !(sanitized && c.overMemory)) {
            here.push_back(c);
        }
    }
    return here;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, testing::ValuesIn(casesRunHere()),
                         [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

// A message as messages.tsv lists it: N for the record, X for the field and
// K for a count of fields.
std::string listedAs(std::string message)
{
    message = std::regex_replace(message, std::regex("\n$"), "");
    message = std::regex_replace(message, std::regex("zaznam [0-9]+"), "zaznam N");
    message = std::regex_replace(message, std::regex("(pokus|body) \".*\" (neni|nejsou|je|jsou) "),
                                 "$1 \"X\" $2 ");
    return std::regex_replace(message, std::regex(": ma [0-9]+ "), ": ma K ");
}

// The list of messages that the pages' checks read is the program's: each
// case's message is listed, and each listed message is some case's.
TEST(Messages, ListedAndCased)
{
    std::set<std::string> listed;
    std::ifstream list(fs::absolute(VYSLEDKY_MESSAGES));
    ASSERT_TRUE(list.is_open()) << VYSLEDKY_MESSAGES;
    for (std::string row; std::getline(list, row);) {
        if (!row.empty() && row[0] != '#') {
            listed.insert(row.substr(0, row.find('\t')));
        }
    }
    std::set<std::string> cased;
    for (const Case& c : cases()) {
        for (const Result* result : {&c.result, c.onWindows ? &*c.onWindows : nullptr}) {
            if (result == nullptr || result->err.empty()) {
                continue;
            }
            const std::string message = listedAs(result->err);
            EXPECT_TRUE(listed.count(message) == 1)
                << c.name << " gives a message that messages.tsv does not list: " << message;
            cased.insert(message);
        }
    }
    for (const std::string& message : listed) {
        // libc++ reads a failed read as the file's end, so no case there
        // gives this one.
        if (libcxx && message == "in.csv: soubor nelze precist") {
            continue;
        }
        EXPECT_TRUE(cased.count(message) == 1)
            << "messages.tsv lists a message that no case gives: " << message;
    }
}

} // namespace
