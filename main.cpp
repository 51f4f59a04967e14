// vysledky: prints the first two result records of "in.csv".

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

constexpr const char* soubor = "in.csv";

// A field that runs into the next line has lost its ";".
bool naRadku(std::string_view pole)
{
    return pole.find('\n') == std::string_view::npos;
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
    for (int i = 0; i < 2; ++i) {
        Vysledek& vysledek = cil[i];
        const std::string zaznam = "zaznam " + std::to_string(i + 1);

        // A read error here leaves the stream bad; it is reported below.
        if (zdroj.peek() == std::istream::traits_type::eof() && !zdroj.bad()) {
            return zaznam + " chybi";
        }
        zdroj.getline(vysledek.jmeno, sizeof vysledek.jmeno, ';');
        const bool radek = naRadku(vysledek.jmeno);
        // Short of the end of the file this read fails only when 49 bytes
        // were stored and no ";" follows.
        const bool dlouhe = zdroj.fail() && !zdroj.eof() && radek;
        const bool cely = zdroj.good() && radek &&
                          std::getline(zdroj, vysledek.prijmeni, ';').good() &&
                          naRadku(vysledek.prijmeni) && cislo(zdroj, vysledek.pokus) &&
                          zdroj.get() == ';' && cislo(zdroj, vysledek.body) && konecRadku(zdroj);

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
