/*
 * Tests ini_text_store, the reader of "lang.ini". A table of cases covers the parsing rules, and
 * wxFileConfig serves as the reference for headers that lead back to the root group. Further tests
 * cover Windows-1251 decoding, the fallback to the application's per-user file, the refusal of
 * unreadable, oversized and pipe files, and the reports written to the log. Each case writes the
 * file and then constructs a fresh store, because the store reads the file once at construction.
 * find answers the value of a root-group key, or no value when the file has no entry for it.
 */
#include "ini_text_store.h"
#include "windows_1251.h"

#include "StderrCapture.h"
#include "TempWorkDir.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/strconv.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

// One parsing rule: the file's bytes, the key looked up, given as UTF-8, and the expected answer.
struct ini_case
{
    const char* rule;
    std::string bytes; // content of "lang.ini"
    const char* key;
    std::optional<wxString> expected; // none: the file has no entry for the key
};

// U+FFFD, the answer for a byte with no character, as byte 0x98 shows below.
const wxString replacement_character(wxUniChar(0xFFFD));

// The cases cover keys (folding of A to Z only, blanks, escapes, empty keys), values (quotes,
// escapes, blanks), line ends, comments, encoding and group headers. A repeated key takes its
// later value. A key under a group header is not found, while keys before the first header or
// after a header back to the root are.
const ini_case ini_cases[] = {
    {"an empty value is a value", "ID_MAIN_SELECT=\n", "ID_MAIN_SELECT", wxString()},
    {"keys match without regard to case", "id_main_select = Text\n", "ID_MAIN_SELECT", wxString("Text")},
    {"the later of two lines wins", "K=first\nk=second\n", "K", wxString("second")},
    {"leading blanks of a value go, trailing ones stay", "K=   value  \n", "K", wxString("value  ")},
    {"trailing blanks of a key go", "K \t=v\n", "K", wxString("v")},
    {"blanks before the key go", "  \tK=v\n", "K", wxString("v")},
    {"a backslash makes the next key character plain", "a\\ b\\=c=v\n", "a b=c", wxString("v")},
    {"quotes around a value go", "K=\"quoted \"\n", "K", wxString("quoted ")},
    {"unescaped inner quotes of a quoted value go", "K=\"a \\\"b\\\" c\" d\"\n", "K", wxString("a \"b\" c d")},
    {"a quote before trailing blanks is an inner one", "K=\"a\" \n", "K", wxString("a ")},
    {"a lone quote", "K=\"\n", "K", wxString()},
    {"quotes inside an unquoted value stay", "K=say \"hi\"\n", "K", wxString("say \"hi\"")},
    {"escapes", "K=a\\nb\\rc\\td\\\\e\\\"f\n", "K", wxString("a\nb\rc\td\\e\"f")},
    {"a backslash before another character goes with it", "K=a\\qb\n", "K", wxString("ab")},
    {"a backslash that ends the value goes", "K=ab\\\n", "K", wxString("ab")},
    {"CR LF line ends", "A=1\r\nK=2\r\n", "K", wxString("2")},
    {"CR line ends", "A=1\rK=2\r", "K", wxString("2")},
    {"no line end after the last line", "A=1\nK=2", "K", wxString("2")},
    {"comment lines", "; K=1\n# K=2\n", "K", std::nullopt},
    {"a line without '=' is skipped", "K value\nL=1\n", "K value", std::nullopt},
    {"entries under a group header are not read", "[texts]\nK=1\n", "K", std::nullopt},
    {"entries before the first group header are read", "K=1\n[texts]\nL=2\n", "K", wxString("1")},
    {"a header without its closing bracket opens no group", "[texts\nK=1\n", "K", wxString("1")},
    {"a group given twice", "A=1\n[t]\nK=2\n[t]\nK=3\n", "K", std::nullopt},
    {"an empty header leads back to the root", "A=1\n[t]\nK=2\n[]\nK=3\n", "K", wxString("3")},
    {"a root key given again after the root comes back", "K=1\n[t]\n[/]\nK=2\n", "K", wxString("2")},
    {"a root key before a header back to the root stays", "K=1\n[t]\n[..]\nL=2\n", "K", wxString("1")},
    {"a group after the root came back", "[]\nA=1\n[t]\nK=2\n", "K", std::nullopt},
    {"a NUL ends a header's line: no header", std::string("A=1\n[t\0]\nK=2\n", 13), "K", wxString("2")},
    {"a key after a repeated group header", "K=1\n[t]\n[t]\n[u]\n[t]\n", "K", wxString("1")},
    {"a BOM belongs to the first line", "\xEF\xBB\xBFK=1\nL=2\n", "K", std::nullopt},
    {"the line after a BOM", "\xEF\xBB\xBFK=1\nL=2\n", "L", wxString("2")},
    {"a key that begins with '!' is a key of its own", "!K=1\nK=2\n", "K", wxString("2")},
    {"a key may hold a slash", "a/b=1\n", "a/b", wxString("1")},
    {"an empty key is skipped", "=v\n =w\nK=1\n", "K", wxString("1")},
    {"bytes are Windows-1251", "K=\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xB8\xB9\n", "K",
     wxString::FromUTF8("Привет, Ёё№")},
    {"a byte without a character keeps the rest", "K=a\x98z\nL=2\n", "K",
     wxString("a") + replacement_character + "z"},
    {"a NUL byte keeps later lines", std::string("A=1\0\nK=2\n", 9), "K", wxString("2")},
    {"only A to Z fold: Cyrillic keys keep their case", "\xEA\xEB\xFE\xF7=1\n", "\xD0\x9A\xD0\x9B\xD0\xAE\xD0\xA7",
     std::nullopt},
    {"values are not expanded here", "K=${HOME}\n", "K", wxString("${HOME}")},
};

class text_store_test : public TempWorkDirTest {};

}

TEST_F(text_store_test, ReadsEntriesByTheIniRules)
{
    for (const ini_case& c : ini_cases) {
        SCOPED_TRACE(c.rule);
        dir.WriteFile("lang.ini", c.bytes);
        const ini_text_store store("lang.ini");
        // The key is converted from UTF-8 because one case looks up a Cyrillic key.
        EXPECT_EQ(store.find(wxString::FromUTF8(c.key)), c.expected);
    }
}

// Guards against a reader that stopped at the first header and dropped the
// root entries after a header the toolkit takes for the root group.
TEST_F(text_store_test, HeadersLeadBackToTheRootAsForTheToolkitsReader)
{
    const std::string headers[] = {
        "[]", "[/]", "[//]", "[..]", "[/..]", "[../..]", "[.]", "[./]", "[./.]", "[a/..]", "[a/b/../..]",
        "[a/./.]", "[a\\/..]", "[\\.\\.]", "[]# comment", "  [..]", "[..]]",
        // Not the root:
        "[ ]", "[ .. ]", "[a/.]", "[./a]", "[./..]", "[...]", "[\\\\]", "[a/../b]",
        // No header at all:
        "[\\]", "[..", std::string("[\0]", 3),
    };
    for (const std::string& header : headers) {
        SCOPED_TRACE("header " + header);
        // Each header sits between groups g and h, so K is in the root exactly when the header
        // leads back to it; A, B and L show that the lines around it keep their place.
        const std::string bytes = "A=1\n[g]\nB=2\n" + header + "\nK=3\n[h]\nL=4\n";
        dir.WriteFile("lang.ini", bytes);
        wxLogNull quiet; // the toolkit warns of extra ".." and of bad lines
        // wxConvISO8859_1 maps every byte to one character, so the toolkit sees the same lines the
        // store reads.
        wxFileConfig toolkit(wxEmptyString, wxEmptyString, dir.path() + "/lang.ini", wxEmptyString,
                             wxCONFIG_USE_LOCAL_FILE, wxConvISO8859_1);
        const ini_text_store store("lang.ini");
        for (const char* key : {"A", "B", "K", "L"}) {
            SCOPED_TRACE(key);
            wxString value;
            // "/K" reads the root group only; the store must answer the toolkit's value there, or
            // nothing where the toolkit finds none.
            const bool in_root = toolkit.Read(wxString("/") + key, &value);
            EXPECT_EQ(store.find(key), in_root ? std::optional<wxString>(value) : std::nullopt);
        }
    }
}

TEST_F(text_store_test, DecodesEveryWindows1251ByteLikeTheSystemConverter)
{
    // Guards the hand-written table against a wrong code point.
    wxCSConv system("windows-1251");
    ASSERT_TRUE(system.IsOk());
    // Byte 0 is left out because a NUL would end the C string handed to the system converter.
    for (int byte = 1; byte < 256; ++byte) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const char bytes[] = {static_cast<char>(byte), 0};
        // For 0x98 the store's decoder must give U+FFFD, whatever the system converter makes of
        // that byte.
        const wxString expected = byte == 0x98 ? replacement_character : wxString(bytes, system);
        EXPECT_EQ(decode_windows_1251(std::string(1, bytes[0])), expected);
    }
}

TEST_F(text_store_test, WithoutTheFileTheApplicationsDefaultConfigurationAnswers)
{
    // The toolkit's per-user file of the application is ~/.<app name>; it is
    // read by the same rules, repeated group headers included.
    const std::string defaults = "K=from defaults\nM=\xc4\xe0\n[texts]\nL=1\n[texts]\n";
    dir.WriteFile("." + std::string(wxTheApp->GetAppName().utf8_str()), defaults);
    // Both an empty name and a lang.ini that does not exist fall back to the per-user file.
    for (const char* name : {"", "lang.ini"}) {
        SCOPED_TRACE(testing::Message() << "file name \"" << name << "\"");
        const ini_text_store store(name);
        // Lowercase "k" finds K, so the fallback folds keys as lang.ini does; L lies under [texts]
        // and is not found.
        EXPECT_EQ(store.find("k"), wxString("from defaults"));
        EXPECT_EQ(store.find("L"), std::nullopt);
        EXPECT_EQ(store.find("M"), wxString::FromUTF8("Да"));
    }

    std::filesystem::create_directory(dir.path() + "/lang.ini");
    EXPECT_EQ(ini_text_store("lang.ini").find("K"), wxString("from defaults"))
        << "a directory named lang.ini is no file";
}

TEST_F(text_store_test, FileThatCannotBeReadGivesNoEntries)
{
    dir.WriteFile("." + std::string(wxTheApp->GetAppName().utf8_str()), "K=from defaults\n");
    // Exists as a regular file, but every read fails, also for root.
    std::filesystem::create_symlink("/proc/self/mem", dir.path() + "/lang.ini");
    // A file that exists but cannot be read yields no entries, and the store does not fall back to
    // the per-user file.
    EXPECT_EQ(ini_text_store("lang.ini").find("K"), std::nullopt);
}

// Guards against reading a file of any size whole, and against waiting on
// a pipe: neither gives entries, and one line on stderr says why.
TEST_F(text_store_test, FileThatIsNoHonestTextFileGivesNoEntries)
{
    struct refused_case
    {
        const char* rule;
        void (*arrange)(const std::string& path);
        const char* reason; // nullptr: not read, nothing to say
    };
    const refused_case cases[] = {
        {"beyond the size limit",
         [](const std::string& path) {
             std::ofstream(path) << "K=1\n";
             // resize_file pads with zero bytes to one byte past the limit, so the refusal can
             // only come from the size.
             std::filesystem::resize_file(path, ini_text_store::max_file_size + 1);
         },
         "larger than 16777216 bytes"},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, nullptr},
        {"a link to a pipe",
         [](const std::string& path) {
             ASSERT_EQ(::mkfifo((path + ".pipe").c_str(), 0600), 0);
             std::filesystem::create_symlink(path + ".pipe", path);
         },
         nullptr},
    };
    const std::string path = dir.path() + "/lang.ini";
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Both paths are cleared first, since each case leaves its file or pipe behind.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".pipe");
        c.arrange(path);
        StderrCapture err;
        // Opening a FIFO for reading blocks until a writer appears, so reaching the check at all
        // shows the store did not wait on it.
        EXPECT_EQ(ini_text_store("lang.ini").find("K"), std::nullopt);
        const auto reports = err.Lines("lang.ini");
        if (c.reason) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find(c.reason), std::string::npos) << reports[0];
        }
    }
}

TEST_F(text_store_test, FileIsReadOnceAtConstruction)
{
    dir.WriteFile("lang.ini", "K=old\n");
    const ini_text_store store("lang.ini");
    dir.WriteFile("lang.ini", "K=new\n");
    EXPECT_EQ(store.find("K"), wxString("old"));
}

TEST_F(text_store_test, BinaryJunkKeepsTheEntriesAroundIt)
{
    // A fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::string junk;
    for (int i = 0; i < 256 * 1024; ++i) {
        const char byte = static_cast<char>(random() & 0xFF);
        junk.push_back(byte == '[' ? '?' : byte); // no group header: LAST stays in the root group
    }
    // LAST must survive the junk line before it, and the group and junk after it must not change
    // the root entries.
    dir.WriteFile("lang.ini", "FIRST=1\n" + junk + "\nLAST=2\n[a]\n" + junk + "\n[a]\n");
    const ini_text_store store("lang.ini");
    EXPECT_EQ(store.find("FIRST"), wxString("1"));
    EXPECT_EQ(store.find("LAST"), wxString("2"));
}

TEST_F(text_store_test, HugeFileIsReadWhole)
{
    std::string bytes;
    // 30000 lines of at most 50 bytes make about 1.5 MB, under the 16777216-byte limit; each run
    // of 40 bytes must decode to 40 characters U+0430.
    for (int i = 0; i < 30000; ++i)
        bytes += "KEY" + std::to_string(i) + "=" + std::string(40, '\xE0') + "\n";
    bytes += "LAST=end\n";
    dir.WriteFile("lang.ini", bytes);
    const ini_text_store store("lang.ini");
    EXPECT_EQ(store.find("KEY29999"), wxString(40, wxUniChar(0x0430)));
    EXPECT_EQ(store.find("LAST"), wxString("end"));
}

// Guards against reports that name no file or the wrong line, and against
// a flood of them that keeps the program busy before it shows anything.
TEST_F(text_store_test, ReportsNameTheFileAndTheLine)
{
    struct report_case
    {
        const char* rule;
        std::string bytes;
        std::vector<std::string> reports;
    };
    const std::string app_file = "." + std::string(wxTheApp->GetAppName().utf8_str());
    // Reports count lines from 1, with CR or CR LF ending one line each. A repeated key is named
    // as written on the later line ("a" after "A") together with the line where it first appeared.
    const report_case cases[] = {
        {"a line without '='", "A=1\nno equals\n", {"file 'lang.ini', line 2: '=' expected."}},
        {"a key given twice", "A=1\r\nB=2\r\na=3\r\n",
         {"file 'lang.ini', line 3: key 'a' was first found at line 1."}},
        {"a key given three times, CR line ends", "K=1\rK=2\rK=3\r",
         {"file 'lang.ini', line 2: key 'K' was first found at line 1.",
          "file 'lang.ini', line 3: key 'K' was first found at line 1."}},
        {"the reader's other quiet lines", "; c\n# c\n\n=v\n[open\nK=\"a\"b\"\\\n", {}},
        {"nothing after the first group", "A=1\n[g]\nno equals\nA=2\n", {}},
    };
    for (const report_case& c : cases) {
        SCOPED_TRACE(c.rule);
        dir.WriteFile("lang.ini", c.bytes);
        log_capture log;
        // No find is called, so every report comes from reading the file while the store is
        // constructed.
        const ini_text_store store("lang.ini");
        std::vector<std::string> texts;
        for (const auto& record : log.records())
            texts.push_back(record.text);
        EXPECT_EQ(texts, c.reports);
    }

    std::filesystem::remove(dir.path() + "/lang.ini");
    dir.WriteFile(app_file, "K=1\nK=2\n");
    log_capture log;
    const ini_text_store store("lang.ini");
    ASSERT_EQ(log.records().size(), 1u);
    // Without lang.ini, the report names the per-user file by its full path, not by a relative
    // name.
    EXPECT_EQ(log.records()[0].text,
              "file '" + dir.path() + "/" + app_file + "', line 2: key 'K' was first found at line 1.")
        << "the file read in place of lang.ini";
}

TEST_F(text_store_test, ThousandsOfBadLinesGiveAFewReportsAndKeepTheLastValue)
{
    std::string bytes;
    // 100000 pairs make 200000 lines: every second line has no '=', and every K line after the
    // first repeats the key.
    for (int i = 1; i <= 100000; ++i)
        bytes += "K=" + std::to_string(i) + "\nbad\n";
    dir.WriteFile("lang.ini", bytes);
    log_capture log;
    const ini_text_store store("lang.ini");
    EXPECT_EQ(store.find("K"), wxString("100000"));
    ASSERT_FALSE(log.records().empty());
    EXPECT_LE(log.records().size(), 100u);
    EXPECT_EQ(log.records()[0].text, "file 'lang.ini', line 2: '=' expected.");
    EXPECT_EQ(log.records()[1].text, "file 'lang.ini', line 3: key 'K' was first found at line 1.");
}
