#pragma once

#include <QComboBox>

namespace vornix {

// A drop-down whose list opens as wide as its longest entry, wider than the selector itself where
// need be, so that no entry is cut short ("Meet at the Rendezvous Point").
class DropDown final : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  void showPopup() override;
};

}  // namespace vornix
