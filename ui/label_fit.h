#pragma once

class QLabel;

namespace vornix {

// Makes a wrapping label's font smaller, as little as needed, until its text fits its height.
void shrinkToFit(QLabel& label);

}  // namespace vornix
