// Checks what Windows shows of the built vysledky.exe: the version and the
// names in Explorer's Properties -> Details, the manifest it starts with,
// and the oldest Windows its header admits, each against the build's own
// inputs: windows/vysledky.rc.in, windows/vysledky.manifest and the oldest
// Windows that CMakeLists.txt links for.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Under Wine the build's paths have no drive letter; made absolute they get
// one.
std::string program()
{
    // The tests call this afresh wherever they need the path, and each call resolves a relative
    // path against the current directory at that moment.
    return std::filesystem::absolute(VYSLEDKY_BUILT).string();
}

std::string contents(const char* path)
{
    std::ifstream in(std::filesystem::absolute(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The string values of the resource script, as CMake fills them in.
std::vector<std::pair<std::string, std::string>> scriptValues()
{
    std::vector<std::pair<std::string, std::string>> values;
    const std::string script = contents(VYSLEDKY_RC_SOURCE);
    const std::regex value(R"re(VALUE\s+"(\w+)",\s*"([^"]*)")re");
    for (std::sregex_iterator found(script.begin(), script.end(), value), end; found != end;
         ++found) {
        std::string text = (*found)[2];
        if (text == "@PROJECT_VERSION@") {
            text = VYSLEDKY_VERSION;
        }
        values.emplace_back((*found)[1], text);
    }
    return values;
}

// The project's version as the resource must hold it: four numbers.
std::vector<unsigned> projectVersion()
{
    std::vector<unsigned> numbers;
    std::istringstream parts(VYSLEDKY_VERSION);
    for (std::string part; std::getline(parts, part, '.');) {
        numbers.push_back(static_cast<unsigned>(std::stoul(part)));
    }
    // Pads a short version with zeros and cuts a long one, so the result can be compared whole
    // with fourNumbers(): "1.2" becomes {1, 2, 0, 0}.
    numbers.resize(4, 0);
    return numbers;
}

// Unpacks a version stored as two 32-bit halves, most significant number first: 0x00010002 and
// 0x00030004 give {1, 2, 3, 4}.
std::vector<unsigned> fourNumbers(DWORD high, DWORD low)
{
    return {HIWORD(high), LOWORD(high), HIWORD(low), LOWORD(low)};
}

class Version : public testing::Test {
  protected:
    // Runs before each test of the fixture. A failed ASSERT here makes GoogleTest skip the test
    // body, so the bodies can rely on a filled block.
    void SetUp() override
    {
        const DWORD size = GetFileVersionInfoSizeA(program().c_str(), nullptr);
        ASSERT_NE(size, 0u) << program() << " has no version resource";
        block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(program().c_str(), 0, size, block.data()));
    }

    // A value of the block, found by its path; nullptr where there is none.
    const void* value(const std::string& path, UINT* length = nullptr)
    {
        // The result points into block rather than to a copy, so it holds only while block is
        // neither resized nor destroyed.
        void* found = nullptr;
        UINT size = 0;
        if (!VerQueryValueA(block.data(), path.c_str(), &found, &size)) {
            return nullptr;
        }
        if (length) {
            *length = size;
        }
        return found;
    }

    std::vector<char> block;
};

TEST_F(Version, NumbersAreTheProjectsVersion)
{
    // The path is a single backslash, the root of the block, where the fixed binary part lies.
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value("\\"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fourNumbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS), projectVersion());
    EXPECT_EQ(fourNumbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS), projectVersion());
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(Version, DetailsNameTheProgram)
{
    UINT length = 0;
    const auto* translation =
        static_cast<const WORD*>(value("\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    ASSERT_GE(length, 2 * sizeof(WORD));
    char language[9];
    std::snprintf(language, sizeof language, "%04x%04x", translation[0], translation[1]);

    const auto details = scriptValues();
    ASSERT_FALSE(details.empty()) << VYSLEDKY_RC_SOURCE << " holds no VALUE";
    for (const auto& [name, expected] : details) {
        const auto* text = static_cast<const char*>(
            value("\\StringFileInfo\\" + std::string(language) + "\\" + name));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text, expected) << name;
    }
}

// The last parameter carries the address of the caller's int. Returning TRUE keeps the enumeration
// going; FALSE would stop it at the first manifest.
BOOL CALLBACK countName(HMODULE, LPCSTR, LPSTR, LONG_PTR count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST(Manifest, OneAsWrittenRunsAsInvoker)
{
    const HMODULE module = LoadLibraryExA(program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << program();
    int manifests = 0;
    EnumResourceNamesA(module, RT_MANIFEST, countName, reinterpret_cast<LONG_PTR>(&manifests));
    const HRSRC found = FindResourceA(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_NE(found, nullptr) << "no manifest as resource 1";
    const HGLOBAL loaded = LoadResource(module, found);
    const std::string manifest(static_cast<const char*>(LockResource(loaded)),
                               SizeofResource(module, found));
    FreeLibrary(module);

    EXPECT_EQ(manifests, 1);
    EXPECT_EQ(manifest, contents(VYSLEDKY_MANIFEST)) << "not " << VYSLEDKY_MANIFEST;
    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"),
              std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find("<supportedOS Id=\"{"), std::string::npos) << manifest;
}

// Older systems than the build links for refuse the program rather than
// fail on an import they lack.
TEST(Header, A32BitConsoleProgramForTheOldestWindowsAndLater)
{
    std::ifstream in(program(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    IMAGE_DOS_HEADER dos;
    ASSERT_GE(bytes.size(), sizeof dos);
    std::memcpy(&dos, bytes.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS32 nt;
    ASSERT_GE(bytes.size(), static_cast<std::size_t>(dos.e_lfanew) + sizeof nt);
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    ASSERT_EQ(nt.Signature, static_cast<DWORD>(IMAGE_NT_SIGNATURE));

    EXPECT_EQ(nt.FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(nt.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);
    EXPECT_EQ(nt.OptionalHeader.MajorOperatingSystemVersion, VYSLEDKY_OLDEST_WINDOWS_MAJOR);
    EXPECT_EQ(nt.OptionalHeader.MinorOperatingSystemVersion, VYSLEDKY_OLDEST_WINDOWS_MINOR);
    EXPECT_EQ(nt.OptionalHeader.MajorSubsystemVersion, VYSLEDKY_OLDEST_WINDOWS_MAJOR);
    EXPECT_EQ(nt.OptionalHeader.MinorSubsystemVersion, VYSLEDKY_OLDEST_WINDOWS_MINOR);
}

} // namespace
