/*
 * Splits a command at backslashes and ignores everything after the second one.
 */
#include "CommandParts.h"

CommandParts CommandParts::Split(const wxString& command)
{
    CommandParts result;
    const size_t first = command.find('\\');
    if (first == wxString::npos) {
        result.target = command;
        return result;
    }
    result.target = command.substr(0, first);
    // For "a\b\c" the target is "a" and the action is "b"; "a\b" gives action "b", and "a\" gives
    // an empty action.
    const size_t second = command.find('\\', first + 1);
    result.action = second == wxString::npos ? command.substr(first + 1)
                                              : command.substr(first + 1, second - first - 1);
    return result;
}
