#pragma once

#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Game/BattleLogic/Stage/UVShader.h"

namespace Game::inline BattleLogic
{

/// One scrolling layer of the stage's scenery.
class DorvoBattleBg : public Component
{
public:
    /// Loads its own layer of that scene; false when that is the one it was last given. The old picture stays until
    /// the new one has come, and for good if that fails.
    bool SetBg(const std::string& bgRes);

    void StartMove() { Start(m_bgMoveSpeed); }
    void StartSlowMove() { Start(m_bgSlowMoveSpeed); }
    void StopMove() { m_isMove = false; }

    /// Shows the picture unshifted, until the next step goes on from where the last one was.
    void ResetBgRect() { m_uvShader->SetValue(0); }

    void BattleFixedUpdate();

    void Describe(Fields& fields) override;

private:
    void OnDestroyed() override;

    void Start(double speed);
    void OnLoaded(const std::string& name, const std::shared_ptr<Sprite>& texture);

    int m_index = 0;
    Ref<UVShader> m_uvShader;

    /// In widths of the picture a second.
    double m_bgMoveSpeed = 0;
    double m_bgSlowMoveSpeed = 0;
    double m_curBgMoveSpeed = 0;

    bool m_isMove = false;
    double m_bgDistance = 0;
    std::string m_curBgName;
    int m_loadingTaskId = AssetManager::InvalidTaskId;
    int m_shownTaskId = AssetManager::InvalidTaskId;
};

}
