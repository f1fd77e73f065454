#pragma once

#include <QIcon>

// Kelvor's icon, drawn from the same scalable picture the desktop menu shows.
QIcon KelvorIcon();
