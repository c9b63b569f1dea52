#pragma once

class QLabel;

namespace vornix {

// Makes a wrapping label's font smaller, as little as needed, until its text fits its height.
void shrinkToFit(QLabel& label);
// Makes a one-line label's font smaller, as little as needed, until its text is no wider than
// `width`.
void shrinkToWidth(QLabel& label, int width);

}  // namespace vornix
