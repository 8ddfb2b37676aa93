#pragma once

#include <string>
#include <string_view>

namespace Server
{

/// Whether the bytes are UTF-8 as JSON must carry it: no stray, cut or overlong sequence and no surrogate.
bool IsUtf8(std::string_view bytes);

/// A saved text as an answer can carry it: itself, or, when a damaged disk has left it no UTF-8, a text that keeps
/// every byte and that no JSON reader takes, so that the game shows it as unreadable and can keep it aside whole.
std::string Carriable(std::string text);

/// The bytes that the carriable form of a text takes in an answer, as a JSON string with its quotes. A control
/// character stored as one byte is answered as six ("\u0001"), so the limits count these rather than what is stored.
size_t AnsweredSize(std::string_view text);

/// What begins the carriable form of a text that is not UTF-8; its bytes in base64 follow.
constexpr std::string_view NotUtf8 = "Not UTF-8, in base64: ";

}
