#pragma once

#include <QString>

namespace overview {

// Where the file dialogs open: the user's documents, or their home where there is no such folder
// (a dialog given a folder that is not there offers its name as the file's).
QString documentsFolder();

} // namespace overview
