// vysledky: prints the first two result records of "in.csv".

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <new>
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
constexpr std::size_t delkaJmena = sizeof Vysledek::jmeno - 1;

// What the two platforms do differently, and nothing else.
#ifdef _WIN32
// Windows refuses to open a folder as a file, so the exe does without the
// filesystem library, which would add a tenth to its size.
bool adresar(const char*)
{
    return false;
}

// Text mode ends the file at its first Ctrl+Z (0x1A). True when bytes follow
// that one, so that the end the reader met is not the file's.
bool konciCtrlZ()
{
    std::ifstream bajty(soubor, std::ios::binary);
    bajty.ignore(std::numeric_limits<std::streamsize>::max(), 0x1a);
    return bajty.peek() != Znaky::eof();
}
#else
// A POSIX system opens a folder as a file, and each library then fails its
// reads in its own way.
bool adresar(const char* nazev)
{
    std::error_code nezjisteno;
    return std::filesystem::is_directory(nazev, nezjisteno);
}

// Here Ctrl+Z is a byte like any other.
bool konciCtrlZ()
{
    return false;
}
#endif

// ---- The reader: one pass over a record's line gathers all a verdict needs.

// The byte-order marks that editors and spreadsheets write at the start:
// UTF-8's, and UTF-16's in either byte order, whose text no byte reader can
// judge.
constexpr std::string_view utf8 = "\xEF\xBB\xBF"sv;
constexpr std::string_view utf16LE = "\xFF\xFE"sv;
constexpr std::string_view utf16BE = "\xFE\xFF"sv;

// True when the stream starts with the mark, which is then taken. Bytes
// that only begin like it are put back and stay data.
bool prectiZnacku(std::istream& zdroj, std::string_view znacka)
{
    std::size_t shoda = 0;
    while (shoda < znacka.size() && zdroj.peek() == Znaky::to_int_type(znacka[shoda])) {
        zdroj.get();
        ++shoda;
    }
    if (shoda == znacka.size()) {
        return true;
    }
    for (; shoda > 0; --shoda) {
        zdroj.unget();
    }
    return false;
}

// A line ends at "\n", at "\r\n" or at the end of the file: a file saved on
// Windows reads here as it does there, where text mode folds "\r\n".
bool konecRadku(std::istream& zdroj, Znaky::int_type znak)
{
    return znak == '\n' || znak == Znaky::eof() ||
           (znak == '\r' && zdroj.peek() == '\n' && zdroj.get() == '\n');
}

// The blanks that the grammar skips before a number.
bool mezeraPredCislem(char znak)
{
    return znak == ' ' || znak == '\t' || znak == '\r' || znak == '\v' || znak == '\f';
}

// The blanks that a user sees as spaces: those of an empty row, of the
// words of a line and after a number.
bool mezera(char znak)
{
    return znak == ' ' || znak == '\t';
}

bool cislice(char znak)
{
    return znak >= '0' && znak <= '9';
}

// Where the number grammar stands after the bytes read so far. The grammar
// is the program's own, so that every standard library accepts the same
// text: [+-] digits [. [digits]] or [+-] . digits, then [eE [+-] digits].
enum class Stav {
    zacatek,
    znamenko,
    cele,
    tecka,
    zlomek,
    exponent,
    znamenkoMocniny,
    mocnina,
    chyba
};

Stav krok(Stav stav, char znak)
{
    const bool znamenko = znak == '+' || znak == '-';
    const bool exponent = znak == 'e' || znak == 'E';
    switch (stav) {
    case Stav::zacatek:
        if (znamenko) {
            return Stav::znamenko;
        }
        [[fallthrough]];
    case Stav::znamenko:
        return cislice(znak) ? Stav::cele : znak == '.' ? Stav::tecka : Stav::chyba;
    case Stav::cele:
        return cislice(znak) ? Stav::cele
               : znak == '.' ? Stav::zlomek
               : exponent    ? Stav::exponent
                             : Stav::chyba;
    case Stav::tecka:
        return cislice(znak) ? Stav::zlomek : Stav::chyba;
    case Stav::zlomek:
        return cislice(znak) ? Stav::zlomek : exponent ? Stav::exponent : Stav::chyba;
    case Stav::exponent:
        if (znamenko) {
            return Stav::znamenkoMocniny;
        }
        [[fallthrough]];
    case Stav::znamenkoMocniny:
    case Stav::mocnina:
        return cislice(znak) ? Stav::mocnina : Stav::chyba;
    case Stav::chyba:
        break;
    }
    return Stav::chyba;
}

// The states in which the text read so far is a number of the points'
// grammar.
bool desetinne(Stav stav)
{
    return stav == Stav::cele || stav == Stav::zlomek || stav == Stav::mocnina;
}

// Every double, and every point halfway between two, is m * 2^e with m below
// 2^54 and e at least -1075: in decimal at most 768 significant digits, as
// many as (2^54 - 1) * 5^1075 has. So a number's first 800 digits put it on
// the right side of each such point unless it agrees with it in all of them,
// and then any non-zero digit past them, whichever, decides: the reader keeps
// that as one more 1.
constexpr std::size_t platnych = 800;
// A power of ten this far out is beyond every double whatever the digits,
// even once it has paid back a run of zeros as long as any file holds, and
// the counts stay far from overflowing.
constexpr std::int64_t mezMocniny = 100'000'000'000'000'000;

// A field's first bytes, as a message quotes them.
struct Ukazka {
    char bajty[40];
    std::size_t delka = 0; // bytes in all, counted up to one past bajty
};

// A number field as it streams, from its first byte after the blanks before
// it, in memory that does not grow with it. Its text less the spaces and
// tabs after it, the "bare" text, is judged three ways: by the grammar; with
// "," read as "." (two commas make two full stops, which no number has);
// and from its second byte on, which inside a pair of quotes is the number
// the quotes hold. So `"17,5" ` is quoted and holds a number.
struct Cislo {
    Ukazka ukazka;
    Stav presne = Stav::zacatek;
    Stav sCarkou = Stav::zacatek;
    Stav vnitrek = Stav::zacatek;
    Stav predPoslednim = Stav::zacatek; // vnitrek before the bare text's last byte
    char prvni = '\0';
    char posledni = '\0';
    std::uint64_t delka = 0; // the bare text's bytes but its blanks
    bool mezeryZa = false;   // spaces or tabs after the bare text, so far
    // The value, from the grammar's digits: significant ones kept, leading
    // zeros dropped.
    bool zaporne = false;
    char cislice[platnych];
    std::size_t pocet = 0;
    bool dalsi = false;   // a non-zero digit past the kept ones
    std::int64_t rad = 0; // the value is cislice times ten to this
    bool zapornaMocnina = false;
    std::int64_t mocnina = 0; // the written exponent, saturated
};

void pridejCislici(Cislo& cislo, char znak, bool zaTeckou)
{
    if (cislo.pocet == 0 && znak == '0') {
        cislo.rad -= zaTeckou ? 1 : 0;
    } else if (cislo.pocet < platnych) {
        cislo.cislice[cislo.pocet++] = znak;
        cislo.rad -= zaTeckou ? 1 : 0;
    } else {
        cislo.rad += zaTeckou ? 0 : 1;
        cislo.dalsi = cislo.dalsi || znak != '0';
    }
}

void pridej(Cislo& cislo, char znak)
{
    Ukazka& ukazka = cislo.ukazka;
    if (ukazka.delka < sizeof ukazka.bajty) {
        ukazka.bajty[ukazka.delka] = znak;
    }
    ukazka.delka = std::min(ukazka.delka + 1, sizeof ukazka.bajty + 1);
    if (mezera(znak)) {
        cislo.mezeryZa = true;
        return;
    }
    // Blanks with text after them are inside it, where no number has them.
    if (cislo.mezeryZa) {
        cislo.mezeryZa = false;
        cislo.presne = cislo.sCarkou = cislo.vnitrek = Stav::chyba;
    }
    const char tecka = znak == ',' ? '.' : znak;
    cislo.sCarkou = krok(cislo.sCarkou, tecka);
    if (cislo.delka == 0) {
        cislo.prvni = znak;
    } else {
        cislo.predPoslednim = cislo.vnitrek;
        cislo.vnitrek = krok(cislo.vnitrek, tecka);
    }
    cislo.posledni = znak;
    ++cislo.delka;
    switch (cislo.presne = krok(cislo.presne, znak)) {
    case Stav::znamenko:
        cislo.zaporne = znak == '-';
        break;
    case Stav::cele:
        pridejCislici(cislo, znak, false);
        break;
    case Stav::zlomek:
        if (cislice(znak)) {
            pridejCislici(cislo, znak, true);
        }
        break;
    case Stav::znamenkoMocniny:
        cislo.zapornaMocnina = znak == '-';
        break;
    case Stav::mocnina:
        cislo.mocnina = std::min(cislo.mocnina * 10 + (znak - '0'), mezMocniny);
        break;
    default:
        break;
    }
}

// All that one record's line holds as far as a verdict needs it, gathered
// byte by byte in one pass, so that a line of any length costs no memory.
// The first name and the surname go straight into the record.
struct Radek {
    std::uint64_t stredniky = 0; // so the fields are one more
    std::size_t delkaJmena = 0;  // counted up to one past the limit
    bool nul = false;            // in the first name, where the read stops
    bool pamet = false;          // the surname outgrew memory; the read stops
    Cislo pokus;                 // the third field
    Cislo body;                  // the fourth
    bool plnoZaBody = false;     // a field after the fourth is not blank
    // The line as a whole, for what a spreadsheet or an editor wrote there.
    bool jine = false; // a byte other than a space, a tab or ";"
    bool tabulator = false;
    bool cr = false; // a "\r" that ends no line
    std::uint64_t carky = 0;
    // A "," inside a pair of '"', or one past the line's third "," between
    // two digits: `Jana,Novakova,2,"17,5"` and `Jana,Novakova,2,17,5`.
    bool carkaUvnitr = false;
    std::uint64_t slova = 0;   // runs of bytes between spaces and tabs
    bool konecSouboru = false; // the file's end ended the line
    // Where the pass stands: the last byte, as if a blank began the line.
    char predchozi = ' ';
    bool vUvozovkach = false;
    bool carkaVUvozovkach = false;
    bool carkaZaCislici = false; // the last "," past the third followed a digit
};

void zapoctiRadek(Radek& radek, char znak)
{
    const char predchozi = radek.predchozi;
    radek.predchozi = znak;
    switch (znak) {
    case '\t':
        radek.tabulator = true;
        return;
    case ' ':
        return;
    case ';':
        break;
    case ',':
        ++radek.carky;
        radek.carkaVUvozovkach = radek.carkaVUvozovkach || radek.vUvozovkach;
        radek.carkaZaCislici = radek.carky > 3 && cislice(predchozi);
        radek.jine = true;
        break;
    case '"':
        radek.carkaUvnitr = radek.carkaUvnitr || radek.carkaVUvozovkach;
        radek.vUvozovkach = !radek.vUvozovkach;
        radek.carkaVUvozovkach = false;
        radek.jine = true;
        break;
    case '\r':
        radek.cr = true;
        radek.jine = true;
        break;
    default:
        radek.carkaUvnitr =
            radek.carkaUvnitr || (predchozi == ',' && radek.carkaZaCislici && cislice(znak));
        radek.jine = true;
        break;
    }
    radek.slova += mezera(predchozi) ? 1u : 0u;
}

// Reads one record's line to its end, or to where a verdict needs no more:
// a NUL in the first name, or a surname past memory. A field never reads
// past its line, so a record that has lost a ";" costs its own line and not
// the rest of the file.
Radek prectiRadek(std::istream& zdroj, Vysledek& vysledek)
{
    Radek radek;
    try {
        for (auto znak = zdroj.get(); !konecRadku(zdroj, znak); znak = zdroj.get()) {
            const char bajt = Znaky::to_char_type(znak);
            zapoctiRadek(radek, bajt);
            if (bajt == ';') {
                ++radek.stredniky;
                continue;
            }
            switch (radek.stredniky) {
            case 0:
                if (bajt == '\0') {
                    radek.nul = true;
                    return radek;
                }
                if (radek.delkaJmena < delkaJmena) {
                    vysledek.jmeno[radek.delkaJmena] = bajt;
                }
                radek.delkaJmena = std::min(radek.delkaJmena + 1, delkaJmena + 1);
                break;
            case 1:
                vysledek.prijmeni += bajt;
                break;
            case 2:
            case 3: {
                Cislo& cislo = radek.stredniky == 2 ? radek.pokus : radek.body;
                if (cislo.ukazka.delka > 0 || !mezeraPredCislem(bajt)) {
                    pridej(cislo, bajt);
                }
                break;
            }
            default:
                radek.plnoZaBody = radek.plnoZaBody || !mezera(bajt);
                break;
            }
        }
        radek.konecSouboru = zdroj.eof();
    } catch (const std::bad_alloc&) {
        // Its bytes are let go before the message is built, which needs a
        // little memory of its own.
        std::string().swap(vysledek.prijmeni);
        radek.pamet = true;
    }
    return radek;
}

// ---- The judge: one function decides a record's fault from its line.

// Every fault that the program reports. The judge finds them; zprava words
// them all.
enum class Chyba {
    zadna,
    nelzeOtevrit,
    nelzePrecist,
    utf16,
    chybi,
    tvar, // not four fields: the ending says what the record's line holds
    dlouheJmeno,
    prijmeniPamet,
    pokusNeniCislo,
    pokusMimoRozsah,
    bodyNejsouCislo,
    bodyMimoRozsah,
    vystup
};

// What a message says after its fault: for a shape fault, what the line
// holds; for a number, what wrote it so; for a missing record, why.
enum class Dovetek {
    zadny,
    prazdnaPole,
    prazdnyRadek,
    nulovyBajt,
    jenCR,
    tabulator,
    carkaUvnitr,
    mezery,
    carka,
    bezStredniku,
    prazdnaZaBody,
    poli,
    zahlavi,
    uvozovky,
    apostrofy,
    desetinnaCarka,
    mezeraZa,
    ctrlZ
};

struct Vada {
    Chyba chyba = Chyba::zadna;
    Dovetek dovetek = Dovetek::zadny;
    int zaznam = 0;              // the record, from 1
    std::uint64_t pocetPoli = 0; // for Dovetek::poli
    Ukazka ukazka;               // the number field at fault
};

Vada nalez(Chyba chyba, Dovetek dovetek = Dovetek::zadny)
{
    Vada vada;
    vada.chyba = chyba;
    vada.dovetek = dovetek;
    return vada;
}

bool jeCele(const Cislo& cislo)
{
    return !cislo.mezeryZa && cislo.presne == Stav::cele;
}

bool jeDesetinne(const Cislo& cislo)
{
    return !cislo.mezeryZa && desetinne(cislo.presne);
}

// The bare text starts and ends with the quote and holds more than it.
bool vUvozovkach(const Cislo& cislo, char uvozovka)
{
    return cislo.delka >= 2 && cislo.prvni == uvozovka && cislo.posledni == uvozovka;
}

// What a user may have written for a number: the bare text, or what one
// pair of '"' or of "'" around it holds, is a number with "." or one "," as
// its decimal point.
bool jakoCislo(const Cislo& cislo)
{
    return desetinne(cislo.sCarkou) || ((vUvozovkach(cislo, '"') || vUvozovkach(cislo, '\'')) &&
                                        desetinne(cislo.predPoslednim));
}

// The ending of a number that does not read, the first that fits: quotes,
// apostrophes, a decimal comma (points only), then blanks after a number
// that would read without them. `17,5 ` gets the comma's.
Dovetek dovetekCisla(const Cislo& cislo, bool body)
{
    if (vUvozovkach(cislo, '"')) {
        return Dovetek::uvozovky;
    }
    if (vUvozovkach(cislo, '\'')) {
        return Dovetek::apostrofy;
    }
    if (body && desetinne(cislo.sCarkou) && !desetinne(cislo.presne)) {
        return Dovetek::desetinnaCarka;
    }
    const bool cte = body ? desetinne(cislo.presne) : cislo.presne == Stav::cele;
    return cislo.mezeryZa && cte ? Dovetek::mezeraZa : Dovetek::zadny;
}

// The ending of a shape fault: the first that fits the whole line.
Dovetek dovetekTvaru(const Radek& radek)
{
    const bool bezStredniku = radek.stredniky == 0;
    if (!radek.jine) {
        return Dovetek::prazdnyRadek;
    }
    if (radek.nul) {
        return Dovetek::nulovyBajt;
    }
    if (radek.cr) {
        return Dovetek::jenCR;
    }
    if (bezStredniku && radek.tabulator) {
        return Dovetek::tabulator;
    }
    if (bezStredniku && radek.carky > 3 && radek.carkaUvnitr) {
        return Dovetek::carkaUvnitr;
    }
    if (bezStredniku && radek.carky < 3 && radek.slova >= 4) {
        return Dovetek::mezery;
    }
    if (bezStredniku && radek.carky > 0) {
        return Dovetek::carka;
    }
    if (bezStredniku) {
        return Dovetek::bezStredniku;
    }
    return radek.stredniky > 3 && !radek.plnoZaBody ? Dovetek::prazdnaZaBody : Dovetek::poli;
}

Vada vadaTvaru(const Radek& radek)
{
    Vada vada = nalez(Chyba::tvar, dovetekTvaru(radek));
    vada.pocetPoli = radek.stredniky + 1;
    return vada;
}

Vada vadaCisla(Chyba chyba, const Cislo& cislo, Dovetek dovetek = Dovetek::zadny)
{
    Vada vada = nalez(chyba, dovetek);
    vada.ukazka = cislo.ukazka;
    return vada;
}

// The attempt's value, or false where it lies outside 32 bits.
bool hodnotaPokusu(const Cislo& cislo, std::int32_t& pokus)
{
    // The range has ten significant digits.
    if (cislo.pocet > 10) {
        return false;
    }
    char text[11] = {'-', '0'};
    std::copy_n(cislo.cislice, cislo.pocet, text + 1);
    const char* zacatek = cislo.zaporne ? text : text + 1;
    const char* konec = text + 1 + std::max<std::size_t>(cislo.pocet, 1);
    return std::from_chars(zacatek, konec, pokus).ec == std::errc{};
}

// The nearest double to digits and a power of ten, ties to even, or false
// when it lies beyond the largest double. `velke` says the number is at
// least 1, which tells a number too large from one too small.
bool naDouble(const char* zacatek, [[maybe_unused]] const char* konec, [[maybe_unused]] bool velke,
              double& hodnota)
{
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // Exact on every library that has it, which strtod is not on MinGW-w64.
    if (std::from_chars(zacatek, konec, hodnota).ec == std::errc::result_out_of_range) {
        if (velke) {
            return false;
        }
        hodnota = 0.0;
    }
    return true;
#else
    // Without from_chars for double, as in libc++ before it had its own:
    // strtod in the "C" locale, which the program never changes.
    hodnota = std::strtod(zacatek, nullptr);
    return !std::isinf(hodnota);
#endif
}

// How many decimal digits a number that is not negative has.
constexpr std::size_t cifer(std::int64_t cislo)
{
    return cislo < 10 ? 1 : 1 + cifer(cislo / 10);
}

// The points' value, or false where it lies beyond the largest double.
bool hodnotaBodu(const Cislo& cislo, double& body)
{
    if (cislo.pocet == 0) {
        body = cislo.zaporne ? -0.0 : 0.0;
        return true;
    }
    // The kept digits, a 1 for those dropped, and the power of ten, which
    // past this bound decides nothing more. The text is sized from the bound,
    // with room for "e", the sign and a NUL: the exponent always fits.
    constexpr std::int64_t mezTextu = 99'999;
    char text[platnych + 1 + 2 + cifer(mezTextu) + 1];
    char* konec = std::copy_n(cislo.cislice, cislo.pocet, text);
    if (cislo.dalsi) {
        *konec++ = '1';
    }
    const std::int64_t pocet = konec - text;
    const std::int64_t mocnina =
        cislo.rad - (cislo.dalsi ? 1 : 0) + (cislo.zapornaMocnina ? -cislo.mocnina : cislo.mocnina);
    *konec++ = 'e';
    konec = std::to_chars(konec, std::end(text) - 1, std::clamp(mocnina, -mezTextu, mezTextu)).ptr;
    *konec = '\0';
    double hodnota = 0.0;
    if (!naDouble(text, konec, mocnina + pocet > 0, hodnota)) {
        return false;
    }
    body = cislo.zaporne ? -hodnota : hodnota;
    return true;
}

// A record's fault, and its numbers where it has none. The order, which
// docs/format.md gives too:
// 1. a surname past memory, whose bytes are gone;
// 2. a spreadsheet's empty row, blanks and ";" alone, whatever its fields;
// 3. the fields in their order: the first name (its line ends first: a
//    shape fault; too long), the surname (its line ends first), the attempt
//    (its line ends first; no whole number; out of range), the points (they
//    end at a ";": a shape fault; no number; out of range).
// A header row is a record 1 whose attempt is not empty and whose numbers
// are neither like one: `Pokus;Body`, not `'2';'17,5'` nor `2 ;x`.
Vada posud(const Radek& radek, bool prvni, Vysledek& vysledek)
{
    if (radek.pamet) {
        return nalez(Chyba::prijmeniPamet);
    }
    if (!radek.jine && radek.stredniky > 0) {
        return nalez(Chyba::tvar, Dovetek::prazdnaPole);
    }
    if (radek.stredniky == 0) {
        return vadaTvaru(radek);
    }
    if (radek.delkaJmena > delkaJmena) {
        return nalez(Chyba::dlouheJmeno);
    }
    if (radek.stredniky < 3) {
        return vadaTvaru(radek);
    }
    if (!jeCele(radek.pokus)) {
        const bool zahlavi = prvni && radek.pokus.ukazka.delka > 0 && !jakoCislo(radek.pokus) &&
                             !jakoCislo(radek.body);
        return vadaCisla(Chyba::pokusNeniCislo, radek.pokus,
                         zahlavi ? Dovetek::zahlavi : dovetekCisla(radek.pokus, false));
    }
    if (!hodnotaPokusu(radek.pokus, vysledek.pokus)) {
        return vadaCisla(Chyba::pokusMimoRozsah, radek.pokus);
    }
    if (radek.stredniky > 3) {
        return vadaTvaru(radek);
    }
    if (!jeDesetinne(radek.body)) {
        return vadaCisla(Chyba::bodyNejsouCislo, radek.body, dovetekCisla(radek.body, true));
    }
    if (!hodnotaBodu(radek.body, vysledek.body)) {
        return vadaCisla(Chyba::bodyMimoRozsah, radek.body);
    }
    return {};
}

// Reads and judges one record. Where the reader met the end of the file
// before the record could end, on Windows that may be a Ctrl+Z with more of
// the file after it, which then is the fault.
Vada prectiZaznam(std::istream& zdroj, Vysledek& vysledek, bool prvni)
{
    // A read error leaves the stream bad; it is reported below.
    if (zdroj.peek() == Znaky::eof() && !zdroj.bad()) {
        return nalez(Chyba::chybi, konciCtrlZ() ? Dovetek::ctrlZ : Dovetek::zadny);
    }
    const Radek radek = prectiRadek(zdroj, vysledek);
    if (zdroj.bad()) {
        return nalez(Chyba::nelzePrecist);
    }
    const Vada vada = posud(radek, prvni, vysledek);
    if (vada.chyba != Chyba::zadna && radek.konecSouboru && konciCtrlZ()) {
        return nalez(Chyba::chybi, Dovetek::ctrlZ);
    }
    return vada;
}

// Fills both records, or returns the fault of the file. It stops at the
// first: a record read past one would hold pieces of its neighbours, and the
// file's tail is never read.
Vada nactiData(std::ifstream& zdroj, Vysledek* cil)
{
    if (prectiZnacku(zdroj, utf16LE) || prectiZnacku(zdroj, utf16BE)) {
        return nalez(Chyba::utf16);
    }
    // The UTF-8 mark says how the file is encoded; it is not part of the
    // first name.
    prectiZnacku(zdroj, utf8);
    for (int i = 0; i < 2; ++i) {
        if (Vada vada = prectiZaznam(zdroj, cil[i], i == 0); vada.chyba != Chyba::zadna) {
            vada.zaznam = i + 1;
            return vada;
        }
    }
    return {};
}

// ---- The messages.

// A field as a message quotes it: its first 40 bytes, control bytes as \xhh.
std::string uvozene(const Ukazka& ukazka)
{
    constexpr std::string_view hex = "0123456789abcdef";
    std::string text = "\"";
    for (std::size_t i = 0; i < std::min(ukazka.delka, sizeof ukazka.bajty); ++i) {
        const auto bajt = static_cast<unsigned char>(ukazka.bajty[i]);
        if (bajt < 0x20 || bajt == 0x7f) {
            text += "\\x";
            text += hex[bajt / 16];
            text += hex[bajt % 16];
        } else {
            text += ukazka.bajty[i];
        }
    }
    return text + (ukazka.delka > sizeof ukazka.bajty ? "...\"" : "\"");
}

// Every message that the program prints, worded from its fault: the file and
// the record it is in, the fault, and its ending.
std::string zprava(const Vada& vada)
{
    const std::string zaznam = "zaznam " + std::to_string(vada.zaznam);
    std::string text = std::string(soubor) + ": ";
    switch (vada.chyba) {
    case Chyba::zadna:
        break;
    case Chyba::nelzeOtevrit:
        text += "soubor nelze otevrit";
        break;
    case Chyba::nelzePrecist:
        text += "soubor nelze precist";
        break;
    case Chyba::utf16:
        text += "soubor je v kodovani UTF-16, ulozte ho jako UTF-8";
        break;
    case Chyba::chybi:
        text += zaznam + " chybi";
        break;
    case Chyba::tvar:
        text += zaznam + " nema tvar jmeno;prijmeni;pokus;body";
        break;
    case Chyba::dlouheJmeno:
        text += zaznam + ": jmeno je delsi nez " + std::to_string(delkaJmena) + " bajtu";
        break;
    case Chyba::prijmeniPamet:
        text += zaznam + ": prijmeni se nevejde do pameti";
        break;
    case Chyba::pokusNeniCislo:
        text += zaznam + ": pokus " + uvozene(vada.ukazka) + " neni cele cislo";
        break;
    case Chyba::pokusMimoRozsah:
        text += zaznam + ": pokus " + uvozene(vada.ukazka) + " je mimo rozsah " +
                std::to_string(std::numeric_limits<std::int32_t>::min()) + " az " +
                std::to_string(std::numeric_limits<std::int32_t>::max());
        break;
    case Chyba::bodyNejsouCislo:
        text += zaznam + ": body " + uvozene(vada.ukazka) + " nejsou cislo";
        break;
    case Chyba::bodyMimoRozsah:
        text += zaznam + ": body " + uvozene(vada.ukazka) + " jsou mimo rozsah";
        break;
    case Chyba::vystup:
        text = "standardni vystup nelze zapsat";
        break;
    }
    switch (vada.dovetek) {
    case Dovetek::zadny:
        break;
    case Dovetek::prazdnaPole:
        text += ": radek ma jen prazdna pole";
        break;
    case Dovetek::prazdnyRadek:
        text += ": radek je prazdny";
        break;
    case Dovetek::nulovyBajt:
        text += ": jmeno obsahuje nulovy bajt";
        break;
    case Dovetek::jenCR:
        text += ": radky konci jen znakem CR";
        break;
    case Dovetek::tabulator:
        text += ": pole jsou oddelena tabulatorem, ne strednikem";
        break;
    case Dovetek::carkaUvnitr:
        text += ": pole jsou oddelena carkou, ktera je i uvnitr pole";
        break;
    case Dovetek::mezery:
        text += ": pole jsou oddelena mezerami, ne strednikem";
        break;
    case Dovetek::carka:
        text += ": pole jsou oddelena carkou, ne strednikem";
        break;
    case Dovetek::bezStredniku:
        text += ": radek nema zadny strednik";
        break;
    case Dovetek::prazdnaZaBody:
        text += ": za body jsou prazdna pole";
        break;
    case Dovetek::poli:
        text += ": ma " + std::to_string(vada.pocetPoli) +
                (vada.pocetPoli < 5 ? " pole" : " poli") + " misto 4";
        break;
    case Dovetek::zahlavi:
        text += ": radek zahlavi do souboru nepatri";
        break;
    case Dovetek::uvozovky:
        text += ": cislo je v uvozovkach";
        break;
    case Dovetek::apostrofy:
        text += ": cislo je v apostrofech";
        break;
    case Dovetek::desetinnaCarka:
        text += ": desetinna cast se oddeluje teckou";
        break;
    case Dovetek::mezeraZa:
        text += ": za cislem je mezera";
        break;
    case Dovetek::ctrlZ:
        text += ": soubor konci znakem Ctrl+Z";
        break;
    }
    return text;
}

// Every failure ends the run alike: its message, one line on standard
// error, and status 1.
int ohlas(const Vada& vada)
{
    std::cerr << zprava(vada) << '\n';
    return EXIT_FAILURE;
}

// ---- The listing.

void vypisData(const Vysledek* data)
{
    for (int i = 0; i < 2; ++i) {
        const Vysledek& vysledek = data[i];
        std::cout << vysledek.jmeno << ' ' << vysledek.prijmeni << ", " << vysledek.pokus
                  << ". pokus, ziskane body: " << vysledek.body << std::endl;
    }
}

} // namespace

// ---- The entry point.

int main()
{
    std::ifstream infile(soubor);
    if (!infile.is_open() || adresar(soubor)) {
        return ohlas(nalez(Chyba::nelzeOtevrit));
    }
    Vysledek vysledky[2];

    if (const Vada vada = nactiData(infile, vysledky); vada.chyba != Chyba::zadna) {
        return ohlas(vada);
    }
    vypisData(vysledky);
    infile.close();

    if (!std::cout) {
        return ohlas(nalez(Chyba::vystup));
    }
    return EXIT_SUCCESS;
}
