#pragma once

#include <string>

#include "framework/view/view.h"

namespace redoubt {

class Button;
class UIMesh;

/// A panel about one map that stands beside the map list, so that the map stays in view and can be worked on.
/// One that is opened later covers it.
class DockedPopup : public Component {
public:
    explicit DockedPopup(int mapId) : mapId(mapId) {}

    virtual void ClosePopup();
    /// No other covers it.
    bool IsInFront() const;
    /// From now on a triangle leads from the panel's left edge to this node, wherever it goes.
    void PointAt(Node& anchor) { contentPos = anchor; }

    const int mapId;

protected:
    /// For `Build`. The content fills the height that is left.
    View Frame(const std::string& title, const View& content);
    void CloseWhenMapChanges();

private:
    void LateUpdate() override;

    Ref<Button> btnClose;
    Ref<Node> contentObj;
    Ref<Node> contentPos;
    Ref<UIMesh> arrowMesh;
    Ref<Node> arrowPos1, arrowPos2;
};

}  // namespace redoubt
