// Runs the program in a fresh directory per case and checks all it shows:
// standard output, standard error, the exit status, and that it left the
// directory as it found it.
//
// VYSLEDKY_COMMAND replaces the program under test with any shell command line
// (for example "wine /abs/path/vysledky.exe"); VYSLEDKY_WINDOWS=1 says that it
// is the Windows build, which differs only where a case says so.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Input { file, missing, directory };

struct Case {
    std::string name;
    std::string csv; // what "in.csv" holds, for Input::file
    std::string out;
    std::string err;
    int status = 0;
    Input input = Input::file;
    std::string args;
    bool fullStdout = false;
    std::optional<std::string> windowsErr;
};

// One line of the listing: who, then what follows the comma.
std::string line(const std::string& who, const std::string& rest)
{
    return who + ", " + rest + "\n";
}

const std::string twoRecords = "Alfa;Beta;2;17.5\nGama;Delta;1;20\n";
const std::string twoLines = line("Alfa Beta", "2. pokus, ziskane body: 17.5") +
                             line("Gama Delta", "1. pokus, ziskane body: 20");
const std::string shape = " nema tvar jmeno;prijmeni;pokus;body\n";
// "\xc4\x8d" is a two-byte letter: it takes two of the 49 bytes.
const std::string name49 = std::string(47, 'a') + "\xc4\x8d";
const std::string name50 = std::string(48, 'a') + "\xc4\x8d";

std::vector<Case> cases()
{
    const auto bad1 = [](std::string name, std::string csv) {
        return Case{.name = std::move(name),
                    .csv = std::move(csv) + "Gama;Delta;1;20\n",
                    .err = "in.csv: zaznam 1" + shape,
                    .status = 1};
    };
    const auto points = [](std::string name, std::string first, std::string second,
                           std::string out1, std::string out2) {
        return Case{.name = std::move(name),
                    .csv = "Alfa;Beta;2;" + first + "\nGama;Delta;1;" + second + "\n",
                    .out = line("Alfa Beta", "2. pokus, ziskane body: " + out1) +
                           line("Gama Delta", "1. pokus, ziskane body: " + out2)};
    };
    return {
        {.name = "TwoRecords", .csv = twoRecords, .out = twoLines},
        {.name = "NoLineEndAtEnd", .csv = "Alfa;Beta;2;17.5\nGama;Delta;1;20", .out = twoLines},
        {.name = "LinesAfterRecord2Ignored",
         .csv = twoRecords + "not a record\n;;x;y\n",
         .out = twoLines},
        {.name = "WindowsLineEnds",
         .csv = "Alfa;Beta;2;17.5\r\nGama;Delta;1;20\r\n",
         .out = twoLines},
        {.name = "BlanksBeforeNumbers",
         .csv = "Alfa;Beta; 2;\t17.5\nGama;Delta;  1;  20\n",
         .out = twoLines},
        {.name = "ArgumentsIgnored", .csv = twoRecords, .out = twoLines, .args = "other.csv -h"},
        {.name = "EmptyNames",
         .csv = ";Beta;2;17.5\nGama;;1;20\n",
         .out = line(" Beta", "2. pokus, ziskane body: 17.5") +
                line("Gama ", "1. pokus, ziskane body: 20")},
        {.name = "NamesKeptAsBytes",
         .csv = " Alfa ;Be ta;2;17.5\n" + name49 + ";\xc5\xbd" + "ak;1;20\n",
         .out = line(" Alfa  Be ta", "2. pokus, ziskane body: 17.5") +
                line(name49 + " \xc5\xbd" + "ak", "1. pokus, ziskane body: 20")},
        {.name = "AttemptSignsAndLimits",
         .csv = "Alfa;Beta;-2147483648;1\nGama;Delta;+2147483647;2\n",
         .out = line("Alfa Beta", "-2147483648. pokus, ziskane body: 1") +
                line("Gama Delta", "2147483647. pokus, ziskane body: 2")},
        points("PointsSigned", "-0.25", "+3", "-0.25", "3"),
        points("PointsRoundedToSixDigits", "17.1234567", "0.00009999996", "17.1235", "0.0001"),
        points("PointsPlainAtLimits", "999999", "0.0001", "999999", "0.0001"),
        points("PointsScientificBeyond", "1000000", "0.00001", "1e+06", "1e-05"),
        points("PointsScientificAfterRounding", "999999.5", "-1234567", "1e+06", "-1.23457e+06"),
        points("PointsWithExponent", "1.5e3", "2E-2", "1500", "0.02"),
        points("PointsZero", "0", "0.000", "0", "0"),

        {.name = "MissingFile",
         .err = "in.csv: soubor nelze otevrit\n",
         .status = 1,
         .input = Input::missing},
        {.name = "DirectoryNamedInCsv",
         .err = "in.csv: soubor nelze precist\n",
         .status = 1,
         .input = Input::directory,
         .windowsErr = "in.csv: soubor nelze otevrit\n"},
        {.name = "EmptyFile", .csv = "", .err = "in.csv: zaznam 1 chybi\n", .status = 1},
        {.name = "OneRecord",
         .csv = "Alfa;Beta;2;17.5\n",
         .err = "in.csv: zaznam 2 chybi\n",
         .status = 1},
        {.name = "OneRecordNoLineEnd",
         .csv = "Alfa;Beta;2;17.5",
         .err = "in.csv: zaznam 2 chybi\n",
         .status = 1},
        {.name = "Name50Bytes",
         .csv = name50 + ";Beta;2;17.5\nGama;Delta;1;20\n",
         .err = "in.csv: zaznam 1: jmeno je delsi nez 49 znaku\n",
         .status = 1},
        {.name = "Name50BytesInRecord2",
         .csv = "Alfa;Beta;2;17.5\n" + std::string(60, 'g') + ";Delta;1;20\n",
         .err = "in.csv: zaznam 2: jmeno je delsi nez 49 znaku\n",
         .status = 1},

        bad1("AttemptNotANumber", "Alfa;Beta;x;17.5\n"),
        bad1("AttemptMissing", "Alfa;Beta;;17.5\n"),
        bad1("AttemptFraction", "Alfa;Beta;2.5;17.5\n"),
        bad1("AttemptAboveRange", "Alfa;Beta;2147483648;17.5\n"),
        bad1("AttemptBelowRange", "Alfa;Beta;-2147483649;17.5\n"),
        bad1("BlankAfterAttempt", "Alfa;Beta;2 ;17.5\n"),
        bad1("DecimalComma", "Alfa;Beta;2;17,5\n"),
        bad1("PointsMissing", "Alfa;Beta;2;\n"),
        bad1("PointsInfinite", "Alfa;Beta;2;inf\n"),
        bad1("PointsNotANumber", "Alfa;Beta;2;nan\n"),
        bad1("PointsBeyondDouble", "Alfa;Beta;2;1e400\n"),
        bad1("ExponentWithoutDigits", "Alfa;Beta;2;17e\n"),
        bad1("BlankAfterPoints", "Alfa;Beta;2;17.5 \n"),
        bad1("ExtraField", "Alfa;Beta;2;17.5;3\n"),
        bad1("LoneCarriageReturn", "Alfa;Beta;2;17.5\r"),
        bad1("NewlineInName", "Alfa\nBeta;Beta;2;17.5\n"),
        bad1("NewlineInSurname", "Alfa;Beta\nBeta;2;17.5\n"),
        bad1("NoSeparators", "Alfa Beta 2 17.5\n"),
        bad1("RecordOverTwoLines", "Alfa;Beta;\n2;17.5\n"),
        bad1("NumbersOnNextLine", "Alfa;Beta;2;\n17.5\n"),
        {.name = "FileEndsInName", .csv = "Alfa", .err = "in.csv: zaznam 1" + shape, .status = 1},
        {.name = "BlankLineBetweenRecords",
         .csv = "Alfa;Beta;2;17.5\n\nGama;Delta;1;20\n",
         .err = "in.csv: zaznam 2" + shape,
         .status = 1},
        {.name = "Record2Malformed",
         .csv = "Alfa;Beta;2;17.5\nGama;Delta;1;20,5\n",
         .err = "in.csv: zaznam 2" + shape,
         .status = 1},

        {.name = "StdoutCannotBeWritten",
         .csv = twoRecords,
         .err = "standardni vystup nelze zapsat\n",
         .status = 1,
         .fullStdout = true},
    };
}

// Failure messages name the case rather than dump its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

bool windows()
{
    const char* flag = std::getenv("VYSLEDKY_WINDOWS");
    return flag != nullptr && std::string(flag) == "1";
}

std::string command()
{
    const char* set = std::getenv("VYSLEDKY_COMMAND");
    return set != nullptr && *set != '\0' ? set : VYSLEDKY_BUILT;
}

std::string quoted(const fs::path& path)
{
    std::string text = "'";
    for (const char c : path.string()) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Windows build ends its lines with "\r\n" and may write a three-digit
// exponent; neither is a fault there.
std::string folded(const std::string& text)
{
    if (!windows()) {
        return text;
    }
    const std::string lines = std::regex_replace(text, std::regex("\r\n"), "\n");
    return std::regex_replace(lines, std::regex("e([+-])0([0-9]{2})"), "e$1$2");
}

class EndToEnd : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vysledky-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(root / "run");
    }

    void TearDown() override
    {
        if (!root.empty()) {
            fs::remove_all(root);
        }
    }

    fs::path root;
};

TEST_P(EndToEnd, Run)
{
    const Case& c = GetParam();
    const fs::path run = root / "run";
    if (c.input == Input::file) {
        std::ofstream(run / "in.csv", std::ios::binary) << c.csv;
    } else if (c.input == Input::directory) {
        fs::create_directory(run / "in.csv");
    }

    const std::string stdoutPath = c.fullStdout ? "/dev/full" : quoted(root / "out");
    const std::string shell = "cd " + quoted(run) + " && " + command() + " " + c.args +
                              " </dev/null >" + stdoutPath + " 2>" + quoted(root / "err");
    const int raw = std::system(shell.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << shell;

    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    EXPECT_EQ(folded(slurp(root / "out")), c.out);
    EXPECT_EQ(folded(slurp(root / "err")), windows() && c.windowsErr ? *c.windowsErr : c.err);

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(run)) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left, c.input == Input::missing ? std::set<std::string>{}
                                              : std::set<std::string>{"in.csv"});
    if (c.input == Input::file) {
        EXPECT_EQ(slurp(run / "in.csv"), c.csv);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

} // namespace
