#include "Features/Recording/Components/OvetPressableButtonStyle.h"

#include <QAbstractButton>

double OvetPressableButtonStyle::labelOpacity(const QAbstractButton& button)
{
    return button.isDown() ? pressedOpacity : 1.0;
}
