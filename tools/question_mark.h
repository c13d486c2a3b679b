#pragma once

#include <QImage>

// The yellow three-dimensional question mark, 32 x 32: on white for the help button,
// on a transparent ground for the help window's icon.
QImage MakeQuestionButton();
QImage MakeQuestionIcon();
