#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn rather than shipped as files.
namespace app {

QPixmap loginBackground(const QSize& size);
QPixmap bannerPicture(const QSize& size);
QIcon toolbarIcon(int button);  // 1..7
QIcon programIcon();
// The two pictures of the department and unit trees: 1 a group, 2 an employee.
QIcon treeNodeIcon(int image);

}  // namespace app
