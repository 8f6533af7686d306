// A run of the help as a new user starts it: names and values in any
// script, in the environment and in paths, each run in a temporary folder of
// its own and without the permission override that CI's root has.

#include "file_option_store.h"
#include "hover_setting.h"
#include "user_folders.h"

#include "StderrCapture.h"
#include "TempWorkDir.h"
#include "permission_override.h"
#include "scoped_environment.h"
#include "test_sources.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// "Значение: [$VYXVAR]" in Windows-1251, as a file of tip texts holds it.
const char lang_ini[] = "ID_LICENSE_ACCEPT=\xC7\xED\xE0\xF7\xE5\xED\xE8\xE5: [$VYXVAR]\n";

// In the texts below "@" stands for the test's temporary folder and "APP"
// for the application's name.
struct run_case
{
    const char* name;
    const char* locale;  // LC_ALL
    const char* vyxvar;  // its bytes; nullptr: unset
    std::vector<std::pair<const char*, std::optional<std::string>>> environment; // none: removed
    std::vector<std::pair<std::string, mode_t>> folders; // there before the run
    const char* texts;   // the file that holds the tip texts
    bool toggles;        // the user ticks the hover box, which stores the option
    const char* tip;     // what the licence's Accept button shows, UTF-8
    std::vector<std::string> made; // what the run leaves on disk that was not there, the option file last
    const char* report;  // the line on stderr after the program's name; nullptr: none
};

void PrintTo(const run_case& c, std::ostream* out)
{
    *out << c.name;
}

const char* const unset = nullptr;
const std::optional<std::string> removed;

const run_case run_cases[] = {
    {"NonAsciiValueInCUtf8", "C.UTF-8", "Пётр", {}, {}, "lang.ini", false,
     "Значение: [Пётр]", {}, nullptr},
    {"NonAsciiValueInRussianUtf8", "ru_RU.UTF-8", "Пётр", {}, {}, "lang.ini", false,
     "Значение: [Пётр]", {}, nullptr},
    {"NonAsciiValueInKoi8", "ru_RU.KOI8-R", "\xF0\xA3\xD4\xD2", {}, {}, "lang.ini", false,
     "Значение: [Пётр]", {}, nullptr},
    {"ValueOutsideWindows1251", "ru_RU.UTF-8", "Zoë 😀 №", {}, {}, "lang.ini", false,
     "Значение: [Zo? ? №]", {}, nullptr},
    {"NonAsciiHome", "ru_RU.UTF-8", unset, {{"HOME", "@/дом"}, {"XDG_CONFIG_HOME", removed}},
     {{"дом", 0755}}, "lang.ini", true,
     "Значение: [$VYXVAR]", {"дом/.config", "дом/.config/APP.conf"}, nullptr},
    {"HomeInKoi8", "ru_RU.KOI8-R", unset, {{"HOME", "@/\xC4\xCF\xCD"}, {"XDG_CONFIG_HOME", removed}},
     {{"\xC4\xCF\xCD", 0755}}, "lang.ini", true,
     "Значение: [$VYXVAR]", {"\xC4\xCF\xCD/.config", "\xC4\xCF\xCD/.config/APP.conf"}, nullptr},
    {"HomeHoldsTheToolkitsTextFile", "ru_RU.UTF-8", "Пётр", {{"HOME", "@/дом"}},
     {{"дом", 0755}}, "дом/.APP", false,
     "Значение: [Пётр]", {}, nullptr},
    {"NonAsciiXdgConfigHome", "ru_RU.UTF-8", unset, {{"XDG_CONFIG_HOME", "@/конфиг/глубже"}},
     {}, "lang.ini", true,
     "Значение: [$VYXVAR]", {"конфиг", "конфиг/глубже", "конфиг/глубже/APP.conf"}, nullptr},
    {"RelativeXdgConfigHomeIsIgnored", "ru_RU.UTF-8", unset, {{"HOME", "@/дом"}, {"XDG_CONFIG_HOME", "конфиг"}},
     {{"дом", 0755}}, "lang.ini", true,
     "Значение: [$VYXVAR]", {"дом/.config", "дом/.config/APP.conf"}, nullptr},
    {"ReadOnlyHome", "ru_RU.UTF-8", unset, {{"HOME", "@/дом"}, {"XDG_CONFIG_HOME", removed}},
     {{"дом", 0555}}, "lang.ini", true,
     "Значение: [$VYXVAR]", {},
     "cannot write the option file '@/дом/.config/APP.conf': cannot make the folder '@/дом/.config': "
     "Permission denied"},
    {"ReadOnlyRun", "ru_RU.UTF-8", "Пётр", {{"HOME", "@/дом"}, {"XDG_CONFIG_HOME", "@/конфиг/глубже"}},
     {{"дом", 0755}}, "lang.ini", false,
     "Значение: [Пётр]", {}, nullptr},
};

std::string replace_all(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every path under the folder, relative to it, sorted.
std::vector<std::string> listing(const std::string& root)
{
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        paths.push_back(entry.path().string().substr(root.size() + 1));
    std::sort(paths.begin(), paths.end());
    return paths;
}

class new_user_run_test : public TempWorkDirTest, public testing::WithParamInterface<run_case>
{
protected:
    std::string in_run(const std::string& text) const
    {
        const std::string app(wxTheApp->GetAppName().fn_str());
        return replace_all(replace_all(text, "@", dir.path()), "APP", app);
    }

    // The help's start as the program does it, with the hover box ticked
    // when the row says so.
    struct run
    {
        wxString tip;
        bool hover = false;
    };
    run start_help(bool toggles) const
    {
        without_permission_override as_a_user;
        const auto source = make_tip_source();
        run result;
        result.tip = source->get_text("ID_LICENSE_ACCEPT");
        result.hover = source->get_option_int(hover_setting::key) != 0;
        if (toggles)
            source->set_option(hover_setting::key, "1");
        return result;
    }
};

}

// Guards against a value with any byte above 127 that expanded to nothing,
// HOME or XDG_CONFIG_HOME ignored for their script (the file went to the
// account's home, root's real one in CI), a failed save blamed on its
// temporary file, and folders made by a run that writes nothing.
TEST_P(new_user_run_test, ThingsLandWhereTheEnvironmentSays)
{
    const run_case& c = GetParam();
    scoped_environment environment;
    ASSERT_TRUE(environment.set_locale(c.locale)) << c.locale << " is not installed: scripts/install-deps generates it";
    environment.set("VYXVAR", c.vyxvar ? std::optional<std::string>(c.vyxvar) : std::nullopt);
    for (const auto& [name, value] : c.environment)
        environment.set(name, value ? std::optional<std::string>(in_run(*value)) : std::nullopt);
    for (const auto& [folder, mode] : c.folders)
        fs::create_directories(dir.path() + "/" + folder);
    dir.WriteFile(in_run(c.texts), lang_ini);
    for (const auto& [folder, mode] : c.folders)
        ::chmod((dir.path() + "/" + folder).c_str(), mode);
    const std::vector<std::string> before = listing(dir.path());
    // A fault must not write a real home, as it did in the account's.
    const std::string option_file(file_option_store(wxString()).user_file().fn_str());
    ASSERT_EQ(option_file.rfind(dir.path() + "/", 0), 0u) << "the run would store its option in " << option_file;

    StderrCapture err;
    const run first = start_help(c.toggles);
    const std::vector<std::string> reports = err.Lines(": cannot ");

    EXPECT_EQ(first.tip, wxString::FromUTF8(c.tip));
    EXPECT_FALSE(first.hover);
    std::vector<std::string> made;
    for (const std::string& path : listing(dir.path()))
        if (!std::binary_search(before.begin(), before.end(), path))
            made.push_back(path);
    std::vector<std::string> expected_made;
    for (const std::string& path : c.made)
        expected_made.push_back(in_run(path));
    std::sort(expected_made.begin(), expected_made.end());
    EXPECT_EQ(made, expected_made);
    if (c.report) {
        const std::string program(wxTheApp->GetAppName().utf8_str());
        EXPECT_EQ(reports, std::vector<std::string>{program + ": " + in_run(c.report)});
    } else {
        EXPECT_TRUE(reports.empty()) << reports.front();
    }
    if (c.toggles && !c.made.empty()) {
        EXPECT_EQ(file_content(dir.path() + "/" + in_run(c.made.back())), "ONMOVE=1\n");
        EXPECT_TRUE(start_help(false).hover) << "the next start reads what this one stored";
    }
}

INSTANTIATE_TEST_SUITE_P(rows, new_user_run_test, testing::ValuesIn(run_cases),
                         [](const testing::TestParamInfo<run_case>& info) { return info.param.name; });

// Guards against the account database's home standing in for a HOME that
// is set; these only name paths and open nothing.
TEST(user_folders_test, HomeIsAskedOfTheAccountDatabaseOnlyWhenUnset)
{
    const passwd* const account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const std::string account_home = account->pw_dir;
    struct folder_case
    {
        const char* rule;
        std::optional<std::string> home;
        std::optional<std::string> xdg;
        std::string expected_home;
        std::string expected_config;
    };
    const std::string koi8_home = "/nowhere/\xC4\xCF\xCD";
    const folder_case cases[] = {
        {"HOME as given", koi8_home, std::nullopt, koi8_home, koi8_home + "/.config"},
        {"HOME unset", std::nullopt, std::nullopt, account_home, account_home + "/.config"},
        {"HOME empty", "", "", account_home, account_home + "/.config"},
        {"XDG_CONFIG_HOME as given", "/nowhere/дом", "/nowhere/конфиг", "/nowhere/дом", "/nowhere/конфиг"},
        {"a relative XDG_CONFIG_HOME is ignored", "/nowhere/дом/", "конфиг", "/nowhere/дом/",
         "/nowhere/дом/.config"},
    };
    for (const folder_case& c : cases) {
        SCOPED_TRACE(c.rule);
        scoped_environment environment;
        environment.set("HOME", c.home);
        environment.set("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(home_folder(), c.expected_home);
        EXPECT_EQ(user_config_folder(), c.expected_config);
    }
}
