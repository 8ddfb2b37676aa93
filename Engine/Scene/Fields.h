#pragma once

#include "Engine/Core/Strings.h"
#include "Engine/Scene/SceneObject.h"

#include <span>

namespace Engine
{

/// Which object of a cloned tree stands for which of the original.
struct CopyMap
{
    std::vector<std::pair<Object*, Object*>> Pairs; ///< Sorted.

    /// The copy, or the object itself when it lies outside the tree.
    Object* CopyOf(Object* original) const;
};

/// Reading a member from a layout's attribute; `node` carries the component. To teach layouts a new type, overload
/// ParseField beside that type. An enumeration needs only `std::span<const char* const> NamesOf(TheEnum)`, in order.
void ParseField(bool& field, std::string_view text, SceneObject& node);
void ParseField(int& field, std::string_view text, SceneObject& node);
void ParseField(float& field, std::string_view text, SceneObject& node);
void ParseField(double& field, std::string_view text, SceneObject& node);
void ParseField(std::string& field, std::string_view text, SceneObject& node);
void ParseField(Vec2& field, std::string_view text, SceneObject& node);
void ParseField(Color& field, std::string_view text, SceneObject& node);

/// Points are separated by semicolons.
void ParseField(std::vector<Vec2>& field, std::string_view text, SceneObject& node);

/// "x y", or one number for both.
Vec2 ParseVec2(std::string_view text);

/// "." is the object itself and each leading "../" its parent; the rest is a path for SceneObject::Require.
SceneObject& ResolveReference(std::string_view text, SceneObject& node);

/// Case and hyphens in the text do not count: "top-left" is "TopLeft".
size_t IndexOfName(std::span<const char* const> names, std::string_view text);

template <class Enum>
    requires requires(Enum value) { NamesOf(value); }
void ParseField(Enum& field, std::string_view text, SceneObject& /*node*/)
{
    field = static_cast<Enum>(IndexOfName(NamesOf(field), text));
}

template <class T>
void ParseField(Ref<T>& field, std::string_view text, SceneObject& node)
{
    SceneObject& target = ResolveReference(text, node);
    if constexpr (std::is_same_v<T, SceneObject>)
        field = target;
    else if (field = target.GetComponent<T>(); !field)
        throw Error(Format("{0} has no {1}", target.Name, ShortName(typeid(T))));
}

/// Items are separated by white space.
template <class T>
void ParseField(std::vector<T>& field, std::string_view text, SceneObject& node)
{
    field.clear();
    for (const std::string& word : SplitWords(text))
        ParseField(field.emplace_back(), word, node);
}

/// Turning a copied member's references toward the copied tree.
template <class T>
void RemapField(T& /*field*/, const CopyMap& /*copies*/)
{}

template <class T>
void RemapField(Ref<T>& field, const CopyMap& copies)
{
    field = static_cast<T*>(copies.CopyOf(field.Get()));
}

template <class T>
void RemapField(std::vector<T>& field, const CopyMap& copies)
{
    for (T& item : field)
        RemapField(item, copies);
}

/// A component's described members. One list serves the layouts and cloning:
///
///     void HealthBar::Describe(Fields& fields)
///     {
///         fields("slider", m_slider)("fadeTime", m_fadeTime);
///     }
class Fields
{
public:
    explicit Fields(Component& component);

    /// `name` is the layout's attribute. A member of a type that ParseField does not know is only copied.
    template <class T>
    Fields& operator()(std::string_view name, T& member)
    {
        m_fields.push_back({name, &member, &Parse<T>, &Copy<T>});
        return *this;
    }

    bool Has(std::string_view name) const;

    /// Throws for an unknown name and for a text that does not fit. Set references once the whole tree stands.
    void Set(std::string_view name, std::string_view text);

    void CopyFrom(const Fields& original, const CopyMap& copies);

private:
    struct Field
    {
        std::string_view Name;
        void* Member;
        void (*Parse)(void* member, std::string_view text, SceneObject& node);
        void (*Copy)(void* member, const void* original, const CopyMap& copies);
    };

    template <class T>
    static void Parse(void* member, [[maybe_unused]] std::string_view text, [[maybe_unused]] SceneObject& node)
    {
        if constexpr (requires(T& field) { ParseField(field, text, node); })
            ParseField(*static_cast<T*>(member), text, node);
        else
            throw Error("a layout cannot set this field");
    }

    template <class T>
    static void Copy(void* member, const void* original, const CopyMap& copies)
    {
        RemapField(*static_cast<T*>(member) = *static_cast<const T*>(original), copies);
    }

    Component& m_component;
    std::vector<Field> m_fields;
};

}
