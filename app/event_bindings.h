// Which handler each button's click runs.
#pragma once

namespace tessavoid {

// Runs the click handler bound to the control of that id; false when none is.
bool RunClickHandler(int control_id);

}  // namespace tessavoid
