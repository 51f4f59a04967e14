// vysledky: prints the first two result records of "in.csv".

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <filesystem>
#endif

// One result. The numbers start at zero so that no field is ever read unset.
struct Vysledek {
    char jmeno[50] = {};
    std::string prijmeni;
    std::int32_t pokus = 0;
    double body = 0.0;
};

namespace {

using namespace std::string_view_literals;
using Znaky = std::istream::traits_type;

constexpr const char* soubor = "in.csv";
// The UTF-8 byte-order mark that editors and spreadsheets write at the start.
constexpr std::string_view znacka = "\xEF\xBB\xBF"sv;
constexpr std::size_t delkaJmena = sizeof Vysledek::jmeno - 1;
const std::string tvar = " nema tvar jmeno;prijmeni;pokus;body";

// The mark says how the file is encoded; it is not part of the first name.
// Bytes that only begin like it are put back and stay data.
void preskocZnacku(std::istream& zdroj)
{
    std::size_t shoda = 0;
    while (shoda < znacka.size() && zdroj.peek() == Znaky::to_int_type(znacka[shoda])) {
        zdroj.get();
        ++shoda;
    }
    if (shoda == znacka.size()) {
        return;
    }
    for (; shoda > 0; --shoda) {
        zdroj.unget();
    }
}

// The first name is judged on every byte up to its ";". A NUL or the line's
// end decides at once; bytes past the 49th are counted, not kept, so that a
// line without any ";" costs no memory however long it is.
std::string jmenoZ(std::istream& zdroj, char (&jmeno)[sizeof Vysledek::jmeno])
{
    std::size_t delka = 0;
    for (auto znak = zdroj.get(); znak != ';'; znak = zdroj.get()) {
        if (znak == '\n' || znak == '\0' || znak == Znaky::eof()) {
            return tvar;
        }
        if (delka < delkaJmena) {
            jmeno[delka] = Znaky::to_char_type(znak);
        }
        delka = std::min(delka + 1, delkaJmena + 1);
    }
    if (delka > delkaJmena) {
        return ": jmeno je delsi nez 49 znaku";
    }
    jmeno[delka] = '\0';
    return {};
}

// What ends a field: its ";", or the end of its line.
enum class Konec { strednik, novyRadek, konecSouboru };

// A field never reads past its line, so a record that has lost a ";" costs
// its own line and not the rest of the file.
Konec pole(std::istream& zdroj, std::string& text)
{
    text.clear();
    for (auto znak = zdroj.get();; znak = zdroj.get()) {
        if (znak == ';') {
            return Konec::strednik;
        }
        if (znak == '\n') {
            return Konec::novyRadek;
        }
        if (znak == Znaky::eof()) {
            return Konec::konecSouboru;
        }
        text += Znaky::to_char_type(znak);
    }
}

// Blanks before a number are skipped, but never a newline: that would take
// the next line for the rest of this record.
void preskocMezery(std::istream& zdroj)
{
    for (auto znak = zdroj.peek();
         znak == ' ' || znak == '\t' || znak == '\r' || znak == '\v' || znak == '\f';
         znak = zdroj.peek()) {
        zdroj.get();
    }
}

// The grammar of the numbers is the program's own, so that every standard
// library accepts the same text; these take one piece of it off the front.
bool vezmi(std::string_view& text, std::string_view mozne)
{
    if (text.empty() || mozne.find(text.front()) == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::size_t vezmiCislice(std::string_view& text)
{
    const std::size_t pocet = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(pocet);
    return pocet;
}

bool celeCislo(std::string_view text)
{
    vezmi(text, "+-");
    return vezmiCislice(text) > 0 && text.empty();
}

bool desetinneCislo(std::string_view text)
{
    vezmi(text, "+-");
    const std::size_t cele = vezmiCislice(text);
    const std::size_t desetinne = vezmi(text, ".") ? vezmiCislice(text) : 0;
    if (cele + desetinne == 0) {
        return false;
    }
    if (vezmi(text, "eE")) {
        vezmi(text, "+-");
        if (vezmiCislice(text) == 0) {
            return false;
        }
    }
    return text.empty();
}

// A field as a message quotes it: its first 40 bytes, control bytes as \xhh.
std::string ukazka(std::string_view text)
{
    constexpr std::size_t nejvic = 40;
    constexpr std::string_view hex = "0123456789abcdef";
    std::string uvozeny = "\"";
    for (const char znak : text.substr(0, nejvic)) {
        const auto bajt = static_cast<unsigned char>(znak);
        if (bajt < 0x20 || bajt == 0x7f) {
            uvozeny += "\\x";
            uvozeny += hex[bajt / 16];
            uvozeny += hex[bajt % 16];
        } else {
            uvozeny += znak;
        }
    }
    return uvozeny + (text.size() > nejvic ? "...\"" : "\"");
}

std::string pokusZ(std::string_view text, std::int32_t& pokus)
{
    if (!celeCislo(text)) {
        return ": pokus " + ukazka(text) + " neni cele cislo";
    }
    // from_chars takes a "-" but not a "+".
    const std::string_view cislo = text.substr(text.front() == '+' ? 1 : 0);
    if (std::from_chars(cislo.data(), cislo.data() + cislo.size(), pokus).ec != std::errc{}) {
        return ": pokus " + ukazka(text) + " je mimo rozsah -2147483648 az 2147483647";
    }
    return {};
}

std::string bodyZ(const std::string& text, double& body)
{
    if (!desetinneCislo(text)) {
        std::string chyba = ": body " + ukazka(text) + " nejsou cislo";
        // What a spreadsheet in a Czech locale writes. Two commas would make
        // two full stops, which no number has.
        std::string tecka = text;
        std::replace(tecka.begin(), tecka.end(), ',', '.');
        if (desetinneCislo(tecka)) {
            chyba += ": desetinna cast se oddeluje teckou";
        }
        return chyba;
    }
    // Only a decimal number gets here, and the "C" locale is never changed,
    // so strtod gives the nearest double on every library.
    const double hodnota = std::strtod(text.c_str(), nullptr);
    if (std::isinf(hodnota)) {
        return ": body " + ukazka(text) + " jsou mimo rozsah";
    }
    body = hodnota;
    return {};
}

// Reads one record field by field and returns what is wrong with it, or ""
// when it is whole.
std::string zaznamZ(std::istream& zdroj, Vysledek& vysledek)
{
    if (std::string chyba = jmenoZ(zdroj, vysledek.jmeno); !chyba.empty()) {
        return chyba;
    }
    if (pole(zdroj, vysledek.prijmeni) != Konec::strednik) {
        return tvar;
    }
    std::string text;
    preskocMezery(zdroj);
    if (pole(zdroj, text) != Konec::strednik) {
        return tvar;
    }
    if (std::string chyba = pokusZ(text, vysledek.pokus); !chyba.empty()) {
        return chyba;
    }
    preskocMezery(zdroj);
    const Konec konec = pole(zdroj, text);
    if (konec == Konec::strednik) {
        return tvar;
    }
    // "\r\n" is a line end too: a file saved on Windows reads here as it
    // does there, where text mode folds it.
    if (konec == Konec::novyRadek && !text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    return bodyZ(text, vysledek.body);
}

// Fills both records and returns what is wrong with the file, or "" when both
// are whole. It stops at the first fault: a record read past one would hold
// pieces of its neighbours, and the file's tail is never read.
std::string nactiData(std::ifstream& zdroj, Vysledek* cil)
{
    preskocZnacku(zdroj);
    for (int i = 0; i < 2; ++i) {
        const std::string zaznam = "zaznam " + std::to_string(i + 1);
        // A read error leaves the stream bad; it is reported below.
        if (zdroj.peek() == Znaky::eof() && !zdroj.bad()) {
            return zaznam + " chybi";
        }
        const std::string chyba = zaznamZ(zdroj, cil[i]);
        if (zdroj.bad()) {
            return "soubor nelze precist";
        }
        if (!chyba.empty()) {
            return zaznam + chyba;
        }
    }
    return {};
}

void vypisData(const Vysledek* data)
{
    for (int i = 0; i < 2; ++i) {
        const Vysledek& vysledek = data[i];
        std::cout << vysledek.jmeno << ' ' << vysledek.prijmeni << ", " << vysledek.pokus
                  << ". pokus, ziskane body: " << vysledek.body << std::endl;
    }
}

// A POSIX system opens a directory as a file, and each library then fails
// its reads in its own way. Windows refuses to open one, so its exe does
// without the filesystem library, which would add a tenth to its size.
bool adresar([[maybe_unused]] const char* nazev)
{
#ifdef _WIN32
    return false;
#else
    std::error_code nezjisteno;
    return std::filesystem::is_directory(nazev, nezjisteno);
#endif
}

} // namespace

int main()
{
    std::ifstream infile(soubor);
    if (!infile.is_open() || adresar(soubor)) {
        std::cerr << soubor << ": soubor nelze otevrit\n";
        return EXIT_FAILURE;
    }
    Vysledek vysledky[2];

    const std::string chyba = nactiData(infile, vysledky);
    if (!chyba.empty()) {
        std::cerr << soubor << ": " << chyba << '\n';
        return EXIT_FAILURE;
    }
    vypisData(vysledky);
    infile.close();

    if (!std::cout) {
        std::cerr << "standardni vystup nelze zapsat\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
