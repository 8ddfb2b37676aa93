/*
 * Looks up the word for each marked item's key and hands it to the graphic on the item's own
 * object, which ItemType selects.
 */
#include "Framework/Runtime/UI/LocalizedUIItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/GameQueries.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(LocalizedUIItem);

std::span<const char* const> NamesOf(LocalizedUIItemType /*type*/)
{
    // In the order of the enumerators: Image is 1 in both.
    static constexpr const char* Names[] = {"Text", "Image", "RawImage"};
    return Names;
}

void LocalizedUIItem::Describe(Fields& fields)
{
    fields("key", Key)("itemType", ItemType);
}

void LocalizedUIItem::LocalizeAll(const SceneObject& root)
{
    // The guard sits inside the loop, so an item whose lookup or graphic throws does not keep the
    // later ones from being filled.
    for (const auto& item : root.GetComponentsInChildren<LocalizedUIItem>(Inactive::Include))
        Guarded([&] { item->SetContent(GameQueries::Current().Word(item->Key)); });
}

void LocalizedUIItem::SetContent(const Payload& content)
{
    // A payload without a sprite, such as a text's, leaves this null instead of failing, so it can
    // be read before the kind is known.
    const auto* given = content.Find<std::shared_ptr<Sprite>>();
    const std::shared_ptr<Sprite> sprite = given ? *given : nullptr;
    switch (ItemType)
    {
    case LocalizedUIItemType::Text: return Node().GetComponent<Text>()->SetText(content.As<std::string>());
    case LocalizedUIItemType::Image: return Node().GetComponent<Image>()->SetSprite(sprite);
    case LocalizedUIItemType::RawImage: return Node().GetComponent<RawImage>()->SetTexture(sprite);
    }
}

}
