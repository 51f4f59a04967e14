// vysledky: prints the first two result records of "in.csv".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

// One result. The numbers start at zero so that no field is ever read unset.
struct Vysledek {
    char jmeno[50] = {};
    std::string prijmeni;
    std::int32_t pokus = 0;
    double body = 0.0;
};

namespace {

using namespace std::string_view_literals;

constexpr const char* soubor = "in.csv";
// The UTF-8 byte-order mark that editors and spreadsheets write at the start.
constexpr std::string_view znacka = "\xEF\xBB\xBF"sv;

// The mark says how the file is encoded; it is not part of the first name.
// Bytes that only begin like it are put back and stay data.
void preskocZnacku(std::istream& zdroj)
{
    std::size_t shoda = 0;
    while (shoda < znacka.size() &&
           zdroj.peek() == std::istream::traits_type::to_int_type(znacka[shoda])) {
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

// A first name that runs into the next line has lost its ";", and one with a
// NUL in it cannot be kept as text.
bool jmenoNaRadku(std::string_view pole)
{
    return pole.find_first_of("\n\0"sv) == std::string_view::npos;
}

// Reads up to the next ";" but never past the line's end, so that a record
// without its separators costs its own line and not the rest of the file.
bool prijmeniNaRadku(std::istream& zdroj, std::string& prijmeni)
{
    prijmeni.clear();
    for (auto znak = zdroj.get(); znak != ';'; znak = zdroj.get()) {
        if (znak == '\n' || znak == std::istream::traits_type::eof()) {
            return false;
        }
        prijmeni += std::istream::traits_type::to_char_type(znak);
    }
    return true;
}

// "\r\n" is a line end too: a file saved on Windows reads here as it does
// there, where text mode folds it. So is the end of the file.
bool konecRadku(std::istream& zdroj)
{
    const auto znak = zdroj.get();
    if (znak == '\r') {
        return zdroj.get() == '\n';
    }
    return znak == '\n' || znak == std::istream::traits_type::eof();
}

// Reads a number after the blanks before it. The stream's own skip would run
// on into the next line and take that for the rest of this record.
template <typename Cislo>
bool cislo(std::istream& zdroj, Cislo& hodnota)
{
    for (auto znak = zdroj.peek();
         znak == ' ' || znak == '\t' || znak == '\r' || znak == '\v' || znak == '\f';
         znak = zdroj.peek()) {
        zdroj.get();
    }
    return zdroj.peek() != '\n' && zdroj >> hodnota;
}

// Fills both records and returns what is wrong with the file, or "" when both
// are whole. It stops at the first fault: a record read past one would hold
// pieces of its neighbours, and the file's tail is never read.
std::string nactiData(std::ifstream& zdroj, Vysledek* cil)
{
    preskocZnacku(zdroj);
    for (int i = 0; i < 2; ++i) {
        Vysledek& vysledek = cil[i];
        const std::string zaznam = "zaznam " + std::to_string(i + 1);

        // A read error here leaves the stream bad; it is reported below.
        if (zdroj.peek() == std::istream::traits_type::eof() && !zdroj.bad()) {
            return zaznam + " chybi";
        }
        zdroj.getline(vysledek.jmeno, sizeof vysledek.jmeno, ';');
        // Judged on every byte taken, the ";" aside: the stored text would
        // end at a NUL and hide what came after it.
        const auto prijato = static_cast<std::size_t>(zdroj.gcount()) - (zdroj.good() ? 1 : 0);
        const bool radek = jmenoNaRadku({vysledek.jmeno, prijato});
        // Short of the end of the file this read fails only when 49 bytes
        // were stored and no ";" follows.
        const bool dlouhe = zdroj.fail() && !zdroj.eof() && radek;
        const bool cely = zdroj.good() && radek && prijmeniNaRadku(zdroj, vysledek.prijmeni) &&
                          cislo(zdroj, vysledek.pokus) && zdroj.get() == ';' &&
                          cislo(zdroj, vysledek.body) && konecRadku(zdroj);

        if (zdroj.bad()) {
            return "soubor nelze precist";
        }
        if (dlouhe) {
            return zaznam + ": jmeno je delsi nez 49 znaku";
        }
        if (!cely) {
            return zaznam + " nema tvar jmeno;prijmeni;pokus;body";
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

} // namespace

int main()
{
    std::ifstream infile(soubor);
    if (!infile.is_open()) {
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
