#include "Engine/Core/JsonData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace Engine
{
namespace
{

void WriteString(std::string& out, const std::string& text)
{
    // Bytes that are not UTF-8 would make the whole document unreadable.
    const bool ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    const std::string mended = ascii ? std::string() : EncodeUtf8(DecodeUtf8(text));

    out += '"';
    for (const char byte : ascii ? text : mended)
    {
        if (byte == '"' || byte == '\\')
            out += '\\';
        if (static_cast<unsigned char>(byte) < 0x20)
            out += fmt::format("\\u{:04x}", static_cast<int>(byte));
        else
            out += byte;
    }
    out += '"';
}

void WriteDouble(std::string& out, double value)
{
    if (!std::isfinite(value))
        throw Error("JSON cannot hold a number that is not finite");
    // A whole number below 10^15 is written out in full, "3000000000.0" and not "3e+09"; beyond that the shortest
    // form, which takes an exponent.
    constexpr double FullDigitsBelow = 1e15;
    const bool whole = std::abs(value) < FullDigitsBelow && value == std::trunc(value);
    std::array<char, 32> buffer{};
    const auto written = whole ? std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed)
                               : std::to_chars(buffer.begin(), buffer.end(), value);
    const std::string_view digits(buffer.data(), written.ptr);
    // The digits before any exponent always have a fraction, "1.0e+15" as much as "7.0", so that a whole amount is
    // read back as a real number by any reader.
    const size_t exponent = std::min(digits.find('e'), digits.size());
    out += digits.substr(0, exponent);
    if (digits.substr(0, exponent).find('.') == std::string_view::npos)
        out += ".0";
    out += digits.substr(exponent);
}

void CloseWith(std::string& out, char bracket)
{
    if (out.back() == ',')
        out.pop_back();
    out += bracket;
}

void Write(std::string& out, const JsonData& value)
{
    switch (value.GetKind())
    {
    case JsonData::Kind::None: out += "null"; break;
    case JsonData::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case JsonData::Kind::Int: out += ToText(value.AsInt()); break;
    case JsonData::Kind::Long: out += ToText(value.AsLong()); break;
    case JsonData::Kind::Double: WriteDouble(out, value.AsDouble()); break;
    case JsonData::Kind::String: WriteString(out, value.AsString()); break;
    case JsonData::Kind::Array:
        out += '[';
        for (const JsonData& item : value.Items())
        {
            Write(out, item);
            out += ',';
        }
        CloseWith(out, ']');
        break;
    case JsonData::Kind::Object:
        out += '{';
        for (const auto& [name, member] : value.Members())
        {
            WriteString(out, name);
            out += ':';
            Write(out, member);
            out += ',';
        }
        CloseWith(out, '}');
        break;
    }
}

}

std::string JsonData::ToJson() const
{
    std::string text;
    Write(text, *this);
    return text;
}

}
