// The example's self-check, for running it without a display (--check): the
// window at two sizes shows exactly the panel's own picture, and the number
// field drives the panel's band count.
#pragma once

#include <QString>

class ExampleWindow;

// Returns an empty string when every check holds, else what went wrong.
QString CheckWindow(ExampleWindow& window);
