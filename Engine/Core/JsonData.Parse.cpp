/*
 * Turns JSON text into a JsonData tree while the nlohmann parser reads it, without first building
 * that library's own tree. The parser reports each value, name and bracket to a handler, which
 * puts values into the innermost open container. Malformed text and too deep nesting leave as
 * exceptions, so a half-built tree is not returned.
 */
#include "Engine/Core/JsonData.h"

#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{

// The 64th nested container still opens and the 65th throws. Code that calls itself for each level
// of a parsed tree, as ToJson does, is bounded by this too.
constexpr size_t MaxDepth = 64;

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    JsonData Root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_float(double value, const std::string& /*text*/) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(size_t /*size*/) override { return Open(JsonData::Object()); }
    bool start_array(size_t /*size*/) override { return Open(JsonData::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_integer(int64_t value) override
    {
        // The smallest kind that fits is taken: 7 becomes an Int, 3000000000 a Long.
        return std::in_range<int>(value) ? Put(static_cast<int>(value)) : Put(value);
    }

    bool number_unsigned(uint64_t value) override
    {
        // Whole numbers without a minus sign arrive here. Above 2^63 - 1 only a double is left,
        // which may round the last digits.
        return std::in_range<int64_t>(value) ? number_integer(static_cast<int64_t>(value))
                                             : Put(static_cast<double>(value));
    }

    bool key(std::string& name) override
    {
        m_name = std::move(name);
        return true;
    }

    // The parser's own message quotes the text, which may be a secret.
    bool parse_error(size_t position, const std::string& /*token*/, const nlohmann::json::exception& /*cause*/) override
    {
        throw Error(Format("malformed JSON at byte {0}", position));
    }

private:
    JsonData& Place(JsonData value)
    {
        if (m_open.empty())
            return Root = std::move(value);
        JsonData& parent = *m_open.back();
        return parent.GetKind() == JsonData::Kind::Array ? parent.Add(std::move(value))
                                                         : parent.Set(m_name, std::move(value));
    }

    bool Put(JsonData value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonData container)
    {
        if (m_open.size() == MaxDepth)
            throw Error(Format("JSON nested deeper than {0} levels", MaxDepth));
        // The pointer stays good while the container is open: its parent gets no further items
        // until it has closed, so a growing array cannot move it.
        m_open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close()
    {
        m_open.pop_back();
        return true;
    }

    std::vector<JsonData*> m_open;
    std::string m_name;
};

}

JsonData JsonData::Parse(std::string_view text)
{
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

}
