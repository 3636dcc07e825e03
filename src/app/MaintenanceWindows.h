#pragma once

#include <QString>
#include <QStyle>

class QPushButton;
class QWidget;

namespace app {

// Registers the user, data initialisation and About windows.
void registerMaintenanceWindows();

// A named button with a picture and the hand pointer, as the maintenance windows draw them.
QPushButton* pictureButton(const QString& name, const QString& caption, QStyle::StandardPixmap picture, QWidget* parent);

}  // namespace app
