#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Error.h"

namespace Engine
{

/// A mistake in an XML asset, whose message begins with its file and line.
class MarkupError : public Error
{
public:
    MarkupError(const std::string& where, const std::string& message) : Error(where + ": " + message) {}
};

/// An element of an XML asset. `Where` is "file:line".
struct Markup
{
    struct Attribute
    {
        std::string Name, Value, Where;
    };

    std::string Tag, Text, Where;
    std::vector<Attribute> Attributes;
    std::vector<Markup> Children;

    /// The file's root element; throws a MarkupError when the file is not well formed.
    static Markup Read(const AssetEntry& entry);

    /// Null when it has no such attribute.
    const Attribute* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;

    /// One that is already there keeps its place.
    void Set(Attribute attribute);

    /// Removes the attribute, and answers its value or the empty text.
    std::string Take(std::string_view name);
};

/// Runs `work`, and gives a failure that has no place yet this one.
template <class Work>
void Located(const std::string& where, Work&& work)
{
    try
    {
        work();
    }
    catch (const MarkupError&)
    {
        throw;
    }
    catch (const Error& failure)
    {
        throw MarkupError(where, failure.what());
    }
}

}
