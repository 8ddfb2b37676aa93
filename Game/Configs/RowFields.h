#pragma once

#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Namespaces.h"

namespace Game::inline Configs
{

/// Reads one row into its record. Every member is required.
///
///     row.Key(Id);
///     row("quality", Quality)("name", Name, Translated)("cost", Cost, BigNumber);
class RowFields
{
public:
    RowFields(const std::string& name, const JsonData& json) : m_name(name), m_json(json) {}

    /// The row's own name, as it stands or as a number.
    template <class T>
    void Key(T& key) const
    {
        if constexpr (std::is_same_v<T, std::string>)
            key = m_name;
        else
            key = static_cast<T>(ParseInt(m_name));
    }

    template <class T>
    RowFields& operator()(std::string_view member, T& field)
    {
        m_member = member;
        FromJsonData(m_json[member], field);
        m_member.clear();
        return *this;
    }

    /// A text member that `parse` turns into the field.
    template <class T>
    RowFields& operator()(std::string_view member, T& field, T (*parse)(std::string_view))
    {
        m_member = member;
        field = parse(ValueAsString(m_json[member]));
        m_member.clear();
        return *this;
    }

    /// The members "cfg1", "cfg2"... as one list.
    template <class T>
    void Numbered(std::string_view stem, int count, std::vector<T>& fields)
    {
        for (int number = 1; number <= count; ++number)
            (*this)(Format("{0}{1}", stem, number), fields.emplace_back());
    }

    /// Where reading has stopped, to begin a message with.
    std::string Place() const
    {
        return (m_name.empty() ? "" : Format("row \"{0}\": ", m_name)) +
               (m_member.empty() ? "" : Format("member \"{0}\": ", m_member));
    }

private:
    const std::string& m_name;
    const JsonData& m_json;
    std::string m_member;
};

}
