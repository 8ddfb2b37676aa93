/*
 * Serves a recycled list's cells from a queue of returned ones, cloning the template when the
 * queue is empty. The first GetObject also builds the template, so the source's fields must be set
 * before it. Filling a cell and telling it of its return both go through an interface where a
 * component has it, and through a named message otherwise.
 */
#include "Framework/Runtime/UI/Lists/WendoScrollSources.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

namespace Framework::Runtime::inline UI
{

Ref<SceneObject> WendoScrollPrefabSource::GetObject(SceneObject& parent)
{
    // The flag is set before the attempt, so a failed setup is logged once and not repeated; later
    // requests just get no cell.
    if (!std::exchange(m_inited, true))
        InitPool();
    if (!m_queue.empty())
    {
        Ref<SceneObject> spare = m_queue.front();
        m_queue.pop_front();
        spare->SetParent(parent);
        return spare;
    }
    if (!m_templateGo)
        return nullptr;
    SceneObject& cell = m_templateGo->Clone(parent);
    cell.Name = m_templateGo->Name;
    return cell;
}

void WendoScrollPrefabSource::ReturnObject(SceneObject& cell)
{
    // Unlike Send, this ignores whether anything took the message, so a cell need not care about
    // its return.
    if (auto* listener = cell.FindComponent<IWendoScrollCellReturn>())
        listener->ScrollCellReturn();
    else
        cell.SendMessage("ScrollCellReturn");
    m_queue.emplace_back(cell);
    cell.SetParent(m_poolGameObject);
}

void WendoScrollPrefabSource::InitPool()
{
    if (!m_gameObject && m_assetName.empty())
        return Log::Error("no set template!!!");
    if (!m_gameObject && !m_loadGoFromAB)
        return Log::Error("m_loadGoFromAB is null!");

    // The layout's template wins over the asset name, which then goes unused.
    const Ref<SceneObject> original = m_gameObject ? m_gameObject : m_loadGoFromAB(m_assetName);
    // Without a pool parent the layout's template becomes one; it is switched off below, which
    // hides the spare cells under it.
    if (!m_poolGameObject)
        m_poolGameObject = m_gameObject;
    if (m_gameObject)
        m_gameObject->SetActive(false);
    m_templateGo = original->Clone(m_poolGameObject);
    m_templateGo->Name = original->Name;
    m_templateGo->SetScale(1);
    m_templateGo->SetLocalPosition({0, 0});
    m_templateGo->SetActive(false);
}

void WendoScrollPrefabSource::DeInitPool() const
{
    // Only a template loaded by name is unloaded. A layout template that has since been destroyed
    // no longer tests as set, hence the separate question.
    if (m_assetName.empty() || m_gameObject || m_gameObject.IsExpired())
        return;
    if (m_unloadAB)
        m_unloadAB(m_assetName);
    else
        Log::Error("m_unloadAB is null!");
}

void WendoScrollDataSource::Send(SceneObject& cell, std::string_view message, const Payload& payload)
{
    if (!cell.SendMessage(message, payload))
        throw Error(Format("nothing on {0} takes {1}", cell.Path(), message));
}

std::shared_ptr<const WendoScrollDataSource> WendoScrollSendIndexSource::Instance()
{
    static const auto instance = std::make_shared<const WendoScrollSendIndexSource>();
    return instance;
}

void WendoScrollSendIndexSource::ProvideData(SceneObject& cell, int index) const
{
    if (auto* receiver = cell.FindComponent<IWendoScrollCell>())
        receiver->ScrollCellIndex(index);
    else
        Send(cell, "ScrollCellIndex", index);
}

}
