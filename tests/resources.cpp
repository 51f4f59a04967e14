// Checks what Windows shows of the built vysledky.exe: the version and the
// names in Explorer's Properties -> Details, the manifest it starts with,
// and the oldest Windows its header admits.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Under Wine the build's path has no drive letter; made absolute it gets one.
std::string program()
{
    // The tests call this afresh wherever they need the path, and each call resolves a relative
    // path against the current directory at that moment.
    return std::filesystem::absolute(VYSLEDKY_BUILT).string();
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
    // The strings are filed under a language and code page, so that pair is read first and the
    // path to them built from it. Just the first pair is used.
    const auto* translation =
        static_cast<const WORD*>(value("\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    ASSERT_GE(length, 2 * sizeof(WORD));
    // Eight hexadecimal digits and the terminating null: 0x0409 and 0x04b0 give "040904b0".
    char language[9];
    std::snprintf(language, sizeof language, "%04x%04x", translation[0], translation[1]);

    const std::vector<std::pair<std::string, std::string>> details = {
        {"FileDescription", "Prints the first two result records of in.csv"},
        {"FileVersion", VYSLEDKY_VERSION},
        {"ProductVersion", VYSLEDKY_VERSION},
        {"ProductName", "vysledky"},
        {"InternalName", "vysledky"},
        {"OriginalFilename", "vysledky.exe"},
    };
    for (const auto& [name, expected] : details) {
        const auto* text = static_cast<const char*>(
            value("\\StringFileInfo\\" + std::string(language) + "\\" + name));
        ASSERT_NE(text, nullptr) << name;
        // Because expected is a std::string, this compares the characters and not the pointers.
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

TEST(Manifest, OneRunsAsInvokerOnWindows7To11)
{
    // Mapped as data, the program runs no code and its bitness need not match that of the test.
    const HMODULE module = LoadLibraryExA(program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << program();
    int manifests = 0;
    EnumResourceNamesA(module, RT_MANIFEST, countName, reinterpret_cast<LONG_PTR>(&manifests));
    const HRSRC found = FindResourceA(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_NE(found, nullptr) << "no manifest as resource 1";
    const HGLOBAL loaded = LoadResource(module, found);
    // The resource is not null-terminated, so its length must come from SizeofResource. The copy
    // has to be made before FreeLibrary unmaps the bytes.
    const std::string manifest(static_cast<const char*>(LockResource(loaded)),
                               SizeofResource(module, found));
    FreeLibrary(module);

    // The lookup by ID would succeed even with a second manifest under another ID, which only the
    // count reveals.
    EXPECT_EQ(manifests, 1);
    // These are searched for as exact text, so a change of spacing, attribute order or letter case
    // in the manifest fails the test too.
    for (const char* expected : {
             R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
             "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", // Windows 7
             "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", // Windows 8
             "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", // Windows 8.1
             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // Windows 10 and 11
         }) {
        EXPECT_NE(manifest.find(expected), std::string::npos) << expected << " in\n" << manifest;
    }
}

// Windows Vista is 6.0: older systems refuse the program rather than fail
// on an import they lack.
TEST(Header, A32BitConsoleProgramForWindowsVistaAndLater)
{
    // Text mode on Windows would alter line endings and could stop early, shifting the offsets
    // used below. A file that can't be opened leaves bytes empty and fails the first size check.
    std::ifstream in(program(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    IMAGE_DOS_HEADER dos;
    ASSERT_GE(bytes.size(), sizeof dos);
    std::memcpy(&dos, bytes.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS32 nt;
    // The DOS header gives the offset of the NT headers, so the length can be checked only now,
    // and must be before the copy.
    ASSERT_GE(bytes.size(), static_cast<std::size_t>(dos.e_lfanew) + sizeof nt);
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    ASSERT_EQ(nt.Signature, static_cast<DWORD>(IMAGE_NT_SIGNATURE));

    EXPECT_EQ(nt.FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(nt.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);
    // Both version pairs must be exactly 6.0; a 6.1 would shut out Vista and fails here.
    EXPECT_EQ(nt.OptionalHeader.MajorOperatingSystemVersion, 6);
    EXPECT_EQ(nt.OptionalHeader.MinorOperatingSystemVersion, 0);
    EXPECT_EQ(nt.OptionalHeader.MajorSubsystemVersion, 6);
    EXPECT_EQ(nt.OptionalHeader.MinorSubsystemVersion, 0);
}

} // namespace
