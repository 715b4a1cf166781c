/*
 * Pairs each of the two string resource ids with its code page 932 text.
 */
#include "res/resources.h"

const std::array<StringResource, 2> StringTable = {{
    // "ぺりおツール Version 2.1"
    {IDS_TITLE, "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b Version 2.1"},
    {IDS_CLASS_NAME, "KEPRA"},
}};
