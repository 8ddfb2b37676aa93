#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Input/PointerEvents.h"
#include "Framework/Runtime/Namespaces.h"

#include <deque>

/// Where a recycled-cell list gets its cells and their content from.
namespace Framework::Runtime::inline UI
{

/// A cell and the index of its entry.
using CellCallback = Callback<SceneObject&, int>;

class IWendoScrollCell
{
public:
    virtual ~IWendoScrollCell() = default;
    virtual void ScrollCellIndex(int index) = 0;
};

class IWendoScrollCellReturn
{
public:
    virtual ~IWendoScrollCellReturn() = default;

    /// The cell goes back to the pool.
    virtual void ScrollCellReturn() = 0;
};

/// Makes a whole cell clickable.
class WendoScrollRectItem : public Component, public IClickHandler, public IWendoScrollCellReturn
{
public:
    CellCallback m_clickItemCallBack;
    int Index = -1;

    void OnPointerClick(const PointerEvent& /*event*/) override { m_clickItemCallBack(Node(), Index); }
    void ScrollCellReturn() override { Index = -1; }
};

/// The cell template, and the spare cells, oldest first.
class WendoScrollPrefabSource
{
public:
    /// The hidden parent of the spare cells.
    Ref<SceneObject> m_poolGameObject;

    /// The template in the layout; without one, `m_assetName` names it.
    Ref<SceneObject> m_gameObject;
    std::string m_assetName;
    std::function<Ref<SceneObject>(const std::string& name)> m_loadGoFromAB;
    std::function<void(const std::string& name)> m_unloadAB;

    Ref<SceneObject> TemplateGo() const { return m_templateGo ? m_templateGo : m_gameObject; }

    /// A cell below `parent`, maybe still hidden; none when there is no template.
    Ref<SceneObject> GetObject(SceneObject& parent);
    void ReturnObject(SceneObject& cell);
    void DeInitPool() const;

private:
    void InitPool();

    bool m_inited = false;
    std::deque<Ref<SceneObject>> m_queue;
    Ref<SceneObject> m_templateGo;
};

/// Fills the cells of a list that has no callback for it.
class WendoScrollDataSource
{
public:
    virtual ~WendoScrollDataSource() = default;
    virtual void ProvideData(SceneObject& cell, int index) const = 0;

protected:
    /// Throws when the cell does not take the message.
    static void Send(SceneObject& cell, std::string_view message, const Payload& payload);
};

/// Sends each cell "ScrollCellIndex".
class WendoScrollSendIndexSource : public WendoScrollDataSource
{
public:
    static std::shared_ptr<const WendoScrollDataSource> Instance();
    void ProvideData(SceneObject& cell, int index) const override;
};

/// Sends each cell "ScrollCellContent" with its entry.
template <class T>
class WendoScrollArraySource : public WendoScrollDataSource
{
public:
    std::vector<T> objectsToFill;

    explicit WendoScrollArraySource(std::vector<T> objects) : objectsToFill(std::move(objects)) {}
    void ProvideData(SceneObject& cell, int index) const override
    {
        Send(cell, "ScrollCellContent", objectsToFill.at(index));
    }
};

}
