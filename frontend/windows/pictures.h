// The program's pictures: the window icon and the buttons' pictures, taken
// from the desktop's icon theme where it has them, else our own.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vestrel {

QIcon VestrelIcon();
// A freedesktop icon name: "document-new", "document-open", "document-save",
// "document-save-as", "window-close".
QIcon ButtonIcon(const char* name);
// The about dialog's picture, 154 by 127.
QPixmap AboutPicture();

}  // namespace vestrel
