#pragma once

#include "Engine/UI/Controls/ScrollMotion.h"
#include "Engine/UI/Controls/Scrollbar.h"
#include "Framework/Runtime/UI/Lists/EnterAnimation.h"
#include "Framework/Runtime/UI/Lists/WendoScrollSources.h"

namespace Engine
{
class GridLayoutGroup;
}

namespace Framework::Runtime::inline UI
{

/// A scroll view for long lists, which keeps only the cells that its viewport shows and a margin. The content's layout
/// group places them; a line is one row of a vertical grid, one column of a horizontal one, or else one cell.
///
/// Lengths and positions are measured along the list's axis, and grow toward its start: up, or left. So scrolling
/// forward raises the content's position.
class WendoScrollRect : public Component, public IDragHandler, public IScrollHandler
{
public:
    /// The number of entries; -1 is an endless list, whose indices run without bounds both ways.
    int m_totalCount = 0;
    WendoScrollPrefabSource m_prefabSource;

    /// Fills a cell. Without it, the data source does.
    CellCallback m_provideDataCallBack;
    CellCallback m_clickItemCallBack;

    bool m_isDrag = true;
    Action m_beginDragCbk;
    Action m_draggingCbk;
    Action m_endDragCbk;

    /// Hears the line that a snap has arrived at.
    Callback<int> m_adsorbCallBack;

    /// Hears the normalised position whenever the list has moved.
    Callback<Vec2> onValueChanged;

    SceneObject& content() const { return *m_Content; }
    SceneObject& viewRect() const { return m_Viewport ? *m_Viewport : Node(); }

    template <class T>
    void SetObjectsToFill(std::vector<T> objects)
    {
        m_dataSource = std::make_shared<WendoScrollArraySource<T>>(std::move(objects));
    }

    /// Rebuilds the cells from entry `offset` on; near the end, from far enough back to fill the viewport.
    void RefillCells(bool playAnim = false, int offset = 0, bool fillViewRect = false, bool fixMod = true);

    /// Rebuilds them so that the list ends `offset` entries before its last.
    void RefillCellsFromEnd(bool playAnim = false, int offset = 0, bool fixMod = true);

    /// Fills the cells again where they are.
    void RefreshCells();
    void ClearCells();
    void BindClickCallBack(SceneObject& cell, int index) const;

    /// Scrolls until that entry leads the viewport, `speed` times 0.018 units a frame.
    void SrollToCell(int index, float speed);
    void StopMovement();
    Vec2 velocity() const { return GetVector(m_Velocity); }
    void SetVelocity(Vec2 velocity) { m_Velocity = GetDimension(velocity); }

    /// Estimated from the cells on show: 0 at the left or the bottom, 1 at the other end, 0.5 without cells.
    float normalizedPosition();
    void SetNormalizedPosition(float position);

    void PlayEnterAnimation();
    void StopAllAnimation(bool reset) { m_animation.Stop(reset); }
    bool IsAnimationComplete() { return m_animation.IsComplete(); }

    bool IndexInPage(int index) const { return index >= itemTypeStart && index < itemTypeEnd; }

    /// None while that entry has no cell.
    Ref<SceneObject> CellOf(int index) const
    {
        return IndexInPage(index) ? &content().Child(index - itemTypeStart) : nullptr;
    }

    int StartLine() const { return itemTypeStart / contentConstraintCount(); }
    int CurrentLines() const { return (itemTypeEnd - itemTypeStart) / contentConstraintCount(); }
    int TotalLines() const { return m_totalCount / contentConstraintCount(); }

    void Describe(Fields& fields) override;
    bool WantsDrag(Vec2 direction) const override;
    void OnInitialPress(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    explicit WendoScrollRect(Axis axis) : m_axis(axis) {}

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override { m_prefabSource.DeInitPool(); }

    /// After a refill, and in every frame in which the list has moved.
    virtual void UpdateFinger() {}

private:
    /// A stretch of the axis, in the viewport's space.
    struct Span
    {
        float Start = 0;
        float End = 0;

        float Length() const { return Start - End; }
        bool operator==(const Span&) const = default;
    };

    void LateUpdate() override;

    // Measures.
    float GetDimension(Vec2 vector) const { return m_axis == AxisY ? vector.y : -vector.x; }
    Vec2 GetVector(float value) const { return m_axis == AxisY ? Vec2(0, value) : Vec2(-value, 0); }
    Span SpanOf(const Rect& rect) const;
    const GridLayoutGroup* GridLayout() const;
    float contentSpacing() const;
    int contentConstraintCount() const;

    /// A cell's length with the spacing.
    float GetSize(SceneObject& item) const;
    float GetTemplateSize();
    float LinePitch() const;
    float HiddenLength() const;
    float ScrolledLength() const;
    bool IsFinite() const { return m_totalCount >= 0; }

    // Recycling. Cells that have left stay at the content's ends, marked, until ClearTempPool.
    int LiveCells() const { return content().ChildCount() - deletedItemTypeStart - deletedItemTypeEnd; }
    void PreparePool();
    void ReturnToTempPool(bool fromStart, int count);
    void ClearTempPool();
    Ref<SceneObject> GetFromTempPool(int itemIdx, bool playAnim);
    void FillCell(SceneObject& cell, int index) const;
    float NewItemAtStart(bool playAnim);
    float NewItemAtEnd(bool playAnim);
    float DeleteItemAtStart();
    float DeleteItemAtEnd();
    bool SkipLines(Span view, Span& cells);
    bool UpdateItems(Span view, Span cells);

    /// Fills the viewport from entry `start` toward one end; answers the length filled and that of the last line.
    std::pair<float, float> Refill(bool playAnim, int start, bool backwards);
    void EndRefill(bool playAnim, float position);

    // Motion.
    float Position() const { return GetDimension(content().AnchoredPosition()); }
    void PlaceContent(float position) const;

    /// Moves the content and the drag's anchors together, as when a line comes or goes before the visible ones.
    void Shift(float distance);
    void SetContentAnchoredPosition(float position);
    void UpdateBounds(bool updateItems = false);

    /// The move that keeps the content over the viewport after it has moved by `delta`.
    float CalculateOffset(float delta = 0) const;
    bool TakesDrag(const PointerEvent& event) const;
    bool StepTowardCell(int index, float step);
    void Coast(float deltaTime);
    void Snap(float deltaTime);
    void UpdateScrollbars(float offset);
    void UpdatePrevData();

    Axis m_axis;
    Ref<SceneObject> m_Content;
    Ref<SceneObject> m_Viewport;
    std::shared_ptr<const WendoScrollDataSource> m_dataSource = WendoScrollSendIndexSource::Instance();
    EnterAnimation m_animation{"WendoScrollPlayEnterAnimation"};
    bool reverseDirection = false;

    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    int deletedItemTypeStart = 0;
    int deletedItemTypeEnd = 0;
    float m_templateSize = -1;

    /// How far beyond the viewport a line is kept; it grows with the largest line.
    float threshold = 0;
    float m_thresholdFactor = 1.5F;

    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1F;
    float rubberScale = 1;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135F;
    float m_ScrollSensitivity = 1;
    bool m_adsorb = false;
    float m_adsorbTargetPos = 0;
    bool m_adsorbToTarget = true;

    Ref<Scrollbar> m_scrollbar;
    ScrollbarVisibility m_scrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_scrollbarSpacing = 0;

    bool m_HasRebuiltLayout = false;
    bool m_stopMovementFlag = false;
    bool m_Dragging = false;
    float m_Velocity = 0;
    float m_PointerStartLocalCursor = 0;
    float m_ContentStartPosition = 0;
    Span m_ViewBounds;
    Span m_ContentBounds;
    float m_PrevPosition = 0;
    Span m_PrevViewBounds;
    Span m_PrevContentBounds;
};

class WendoVerticalScrollRect : public WendoScrollRect
{
public:
    WendoVerticalScrollRect() : WendoScrollRect(AxisY) {}
};

class WendoHorizontalScrollRect : public WendoScrollRect
{
public:
    WendoHorizontalScrollRect() : WendoScrollRect(AxisX) {}
};

}
