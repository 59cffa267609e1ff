// The sink loaders report status texts to ("Ship attack paths are out of
// date."): a status window with a shared text buffer, which nothing in this
// game opens, so the texts go nowhere.
#pragma once

// With the window, its buffer and the enabled flag all set, copies the text
// (with its NUL) into the buffer and sends the window message 0x401.
void SendOriginalLoaderStatus(const char* text);
