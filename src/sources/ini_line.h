#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One line of an INI text as the toolkit's INI reader takes it, read from
// its bytes. The syntax is all ASCII, so the same rules hold for
// Windows-1251 and for UTF-8 text.
class ini_line
{
public:
    enum class kind
    {
        nothing,      // empty, a comment, or a line the reader drops unreported
        group_header, // opens a group, or goes back to the root group
        no_equals,    // skipped, with the toolkit's "'=' expected" report
        entry,
    };

    // The line ending at the first CR, LF or CR LF from pos, without its
    // end; pos moves past the end. At the end of text answers false.
    static bool next(std::string_view text, size_t& pos, std::string_view& line);

    explicit ini_line(std::string_view line);

    kind type() const { return line_kind; }
    // A group header whose group the reader takes for the root group
    // ("[]", "[/]", "[..]", "[a/..]" and the like): entries after it are
    // root entries again.
    bool opens_root_group() const { return root_header; }
    // An entry's key, unescaped, as the reader names it.
    const std::string& name() const { return key; }
    // Where the entry's value starts in the line, its leading blanks skipped.
    size_t value_start() const { return value_pos; }
    // An entry's value with its quotes and escapes taken as the reader takes them.
    std::string value() const;

    // Keys match without regard to the case of A to Z.
    static bool same_name(std::string_view a, std::string_view b);
    static void fold_case(std::string& name);

    // A value written so that the reader gives it back.
    static std::string quote_value(std::string_view value);
    // An entry line "key=value"; the reader may name its key otherwise (a
    // key with a line break or trailing blanks): check before writing it.
    static std::string entry_text(std::string_view key, std::string_view value);

private:
    std::string_view text;
    kind line_kind = kind::nothing;
    std::string key;
    size_t value_pos = 0;
    bool root_header = false;
};
