#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/panels/panel_base.h"
#include "core/panels/panel_type.h"

namespace tavik {

/// The stack of the card scene's panels. Each panel is a child of this node, named after its `PanelType`.
class PanelManager : public Component {
 public:
  static inline Ref<PanelManager> instance;

  /// While false, `ExitPanel` closes nothing.
  static inline bool canExitPanel = true;

  /// False for half a second after each entry.
  bool canEnterPanel = true;
  bool canExit = true;

  /// The open panels, top last.
  std::vector<Ref<PanelBase>> panelStack;
  std::map<PanelType, Ref<PanelBase>> panelList;

  void OnCreate() override;

  /// Dropped without a word while `canEnterPanel` is false. A panel that the scene lacks is logged.
  void EnterPanel(PanelType panelType);
  void EnterPanel(std::string_view panelTypeString) { EnterPanel(GetPanelType(panelTypeString)); }

  /// Plays the click. A name that no button uses gives `Pass`.
  PanelType GetPanelType(std::string_view panelTypeString);

  /// A panel that no `PanelType` names, as the windows that the level flow does not open.
  void EnterPanel(PanelBase& panel);

  void ExitPanel();

  /// Closes every panel at once.
  void OnLoadScene();

  void SetCanEnter() { canEnterPanel = true; }
  void CanExit() { canExit = true; }

 private:
  Ref<PanelBase> FindPanel(PanelType panelType);
  void Enter(PanelBase& panel);
  Ref<PanelBase> Pop();
};

}  // namespace tavik
