/*
 * Checks the built-in tip text table through the shared tip source. The table's keys must match
 * builtin_keys in order, and each key must give non-empty text. Texts must be distinct except for
 * one known pair, and the number of pure-ASCII texts is fixed. Selected texts are compared byte
 * for byte in UTF-8, the licence hint is checked as the sum of two texts, keys missing from the
 * table give empty text, and cursor keys map to stock cursors.
 */
#include "builtin_tip_texts.h"

#include "test_sources.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every key of the built-in table, in its order.
const char* const builtin_keys[] = {
    "ID_DEFAULT_HINT",
    "ID_LICENSE_HINT",
    "ID_LICENSE_ACCEPT",
    "ID_LICENSE_CANCEL",
    "ID_LICENSE_LICENSE",
    "ID_MAIN_SELECT",
    "ID_MAIN_PMODE",
    "ID_MAIN_SMODE",
    "ID_MAIN_QUIT",
    "ID_OPTIONS_MDL",
    "ID_OPTIONS_DST",
    "ID_OPTIONS_PRT",
    "ID_OPTIONS_OK",
    "ID_PARTICULAR_OK",
    "ID_PARTICULAR_PREV",
    "ID_PARTICULAR_SETTINGS",
    "ID_ACTION_GET_STATUS",
    "ID_ACTION_CLEANING",
    "ID_ACTION_BACK",
    "ID_ACTION_FINISH",
    "ID_ACTION_CANCEL",
    "ID_ACTION_ADJUSTMENT",
    "ID_ACTION_EEPROM_DATACOPY",
    "ID_ACTION_EEPROM_BACKUP",
    "ID_ACTION_EEPROM_RESTORE",
    "ID_ACTION_INITIAL_SETTINGS",
    "ID_ACTION_INITIALIZE_PF_DETERIORATION_OFFSET",
    "ID_ACTION_DISABLE_PF_DETERIORATION_OFFSET",
    "ID_ACTION_HEAD_ID_INPUT",
    "ID_ACTION_TOP_MARGIN_ADJUSTMENT",
    "ID_ACTION_HEAD_ANGULAR_ADJUSTMENT",
    "ID_ACTION_BID_ADJUSTMENT",
    "ID_ACTION_PW_ADJUSTMENT",
    "ID_ACTION_FIRST_DOT_POSITION_ADJUSTMENT",
    "ID_ACTION_PF_ADJUSTMENT",
    "ID_ACTION_CR_MOTOR_HEAT_PROTECTION_CONTROL",
    "ID_ACTION_BRS_ADJUSTMENT",
    "ID_ACTION_PFP_ADJUSTMENT",
    "ID_ACTION_MAINTENANCE",
    "ID_ACTION_HEAD_CLEANING",
    "ID_ACTION_INK_CHARGE",
    "ID_ACTION_WASTE_INK_PAD_COUNTER",
    "ID_ACTION_WASTE_COUNTERS",
    "ID_ACTION_WASTE_CHECK",
    "ID_ACTION_WASTE_RESET",
    "ID_ACTION_SHIPPING_SETTINGS",
    "ID_ACTION_APPENDIX",
    "ID_ACTION_FINAL_CHECK_PATTERN_PRINT",
    "ID_ACTION_FINAL_CHECK_PAPER",
    "ID_ACTION_FINAL_CHECK_PRINT",
    "ID_ACTION_CDR_CHECK_PATTERN_PRINT",
    "ID_ACTION_EEPROM_DUMP",
    "ID_ACTION_PRINTER_INFORMATION_CHECK",
    "ID_ACTION_PRINTER_INFORMATION_CHECK_BTN",
    "ID_ACTION_PRINTER_INFORMATION_CHECK_TABLE",
    "ID_ACTION_PAPER_FEED_TEST",
    "ID_INFO_LEFT_MAIN",
    "ID_INFO_RIGHT_MAIN",
};

// Texts with what a copy most easily loses: leading blanks, final line
// breaks, two blanks in a row, a Latin letter among Cyrillic ones.
const builtin_tip_text characteristic_texts[] = {
    {"ID_DEFAULT_HINT", "   Подсказка:\n   1. Нажмите правой клавишей мыши на элементе чтобы получить справку\n"},
    {"ID_LICENSE_HINT", "   2. Нажмите Accept чтобы продолжить\n"},
    {"ID_ACTION_GET_STATUS", "Показывает текущее состояние принтера и количество чернил.\nВозможные состояния:\nPrinter in idle/Ready to print  - в сосоянии простоя.\nPrinter is printing/cleaning - при печати/запуске/прочистке головки.\nInk out error - закончились чернила.\nMaintenance request - требуется обслуживание (переполнение памперса).\nFatal error - ошибка, принтер не может продолжить работу."},
    {"ID_ACTION_ADJUSTMENT", " Коррекция"},
    {"ID_ACTION_EEPROM_DATACOPY", "Cохранение/восстановление значений EEPROM.\nЭта функция используется при замене материнской платы (mainboard) или если необходимо переписать EEPROM с рабочего принтера.\nВнимание: используйте только для принтеров, модель которых в точности совпадает с выбранной, иначе при восстановлении могут возникнуть неприятности ( в частности изменится модель и регион принтера )."},
    {"ID_ACTION_WASTE_INK_PAD_COUNTER", "Чтение/сброс счетчиков памперса (отработки)\nКогда один из счетчиков отработки заполняется до максимального значенияпринтер выдает ошибку о необходимости обслуживания ( maintenance request )и отказывается работать дальше. Эта функция используется для обнуления счетчиков.\n"},
};

// Goes through the shared source, so the tests cover the lookup path and not only the raw table.
wxString text_of(const char* key)
{
    return shared_tip_source().get_text(key);
}

// An empty text counts as ASCII, since the loop finds nothing to reject.
bool is_ascii(const wxString& text)
{
    for (const wxUniChar c : text)
        if (!c.IsAscii())
            return false;
    return true;
}

}

TEST(builtin_texts_test, EveryKeyAnswersItsOwnText)
{
    // Asserted first, so builtin_keys[i] in the loop below cannot run past the array.
    ASSERT_EQ(builtin_tip_text_count, std::size(builtin_keys));
    std::set<wxString> texts;
    int ascii_texts = 0;
    for (std::size_t i = 0; i < builtin_tip_text_count; ++i) {
        SCOPED_TRACE(builtin_keys[i]);
        // Compared position by position, so a reordered table fails even when every key is
        // present.
        EXPECT_STREQ(builtin_tip_texts[i].key, builtin_keys[i]) << "table order";
        const wxString text = text_of(builtin_keys[i]);
        EXPECT_FALSE(text.empty());
        texts.insert(text);
        ascii_texts += is_ascii(text);
    }
    // The one pair allowed to share a text.
    EXPECT_EQ(text_of("ID_MAIN_SELECT"), text_of("ID_PARTICULAR_SETTINGS"));
    // Because of that pair, the 58 texts must give 57 distinct strings; any other duplicate makes
    // the set smaller still.
    EXPECT_EQ(texts.size(), builtin_tip_text_count - 1) << "no other two keys share a text";
    // Pins how many texts are plain ASCII, so a text that gains or loses its non-ASCII letters
    // changes the count.
    EXPECT_EQ(ascii_texts, 22);
}

TEST(builtin_texts_test, CharacteristicTextsAreExact)
{
    for (const builtin_tip_text& expected : characteristic_texts) {
        SCOPED_TRACE(expected.key);
        // The UTF-8 bytes are compared, so leading blanks, double blanks and final line breaks
        // must all survive.
        EXPECT_EQ(std::string(text_of(expected.key).utf8_str()), expected.text);
    }
    // Checks that the text starts with the Latin C, which a copy of the Cyrillic text could
    // replace with a look-alike.
    EXPECT_EQ(static_cast<char>(text_of("ID_ACTION_EEPROM_DATACOPY")[0].GetValue()), 'C')
        << "the first letter is the Latin C";
}

TEST(builtin_texts_test, LicenceHintIsThreeIndentedLines)
{
    // The same concatenation PagesTest expects on the licence page.
    const wxString hint = text_of("ID_DEFAULT_HINT") + text_of("ID_LICENSE_HINT");
    EXPECT_EQ(std::string(hint.utf8_str()), "   Подсказка:\n   1. Нажмите правой клавишей мыши на элементе чтобы получить справку\n   2. Нажмите Accept чтобы продолжить\n");
}

TEST(builtin_texts_test, KeysWithoutTextAnswerEmpty)
{
    // Built-in keys match byte for byte; the sequence page has no texts of its own.
    for (const char* key : {"id_main_quit", "ID_SEQUENCE_OK", "ID_SEQUENCE_MAIN", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(text_of(key), "");
    }
}

TEST(builtin_texts_test, CursorTable)
{
    sources_core_tip& source = shared_tip_source();
    // Only "TIP", exactly as written, gives the hand; other keys, including "tip" and the empty
    // key, fall back to the arrow.
    EXPECT_TRUE(is_stock_cursor(source.get_cursor("TIP"), wxCURSOR_HAND));
    for (const char* key : {"NORMAL", "tip", "OTHER", ""}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(is_stock_cursor(source.get_cursor(key), wxCURSOR_ARROW));
    }
    // Shows that is_stock_cursor tells hand from arrow, so the checks above could fail.
    EXPECT_FALSE(is_stock_cursor(source.get_cursor("TIP"), wxCURSOR_ARROW));
}
