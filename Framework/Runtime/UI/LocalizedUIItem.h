#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Framework/Runtime/Namespaces.h"

#include <span>

namespace Framework::Runtime::inline UI
{

enum class LocalizedUIItemType
{
    Text,
    Image,
    RawImage
};

std::span<const char* const> NamesOf(LocalizedUIItemType type);

/// Marks a fixed text of a layout, which is filled in the player's language when its view or item is built.
class LocalizedUIItem : public Component
{
public:
    /// Of a custom word.
    std::string Key;
    LocalizedUIItemType ItemType = LocalizedUIItemType::Text;

    /// Hands every item at or below `root`, hidden or not, its word. One that fails is logged and keeps what it shows.
    static void LocalizeAll(const SceneObject& root);

    /// A text, or a sprite for the two kinds of image, which show nothing when given anything else.
    void SetContent(const Payload& content);

    void Describe(Fields& fields) override;
};

}
