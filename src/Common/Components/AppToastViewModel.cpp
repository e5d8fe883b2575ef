#include "Common/Components/AppToastViewModel.h"

AppToastViewModel::AppToastViewModel(AppToastPresentation presentation, QObject* parent)
    : QObject(parent)
    , m_presentation(std::move(presentation))
{
}

void AppToastViewModel::update(const AppToastPresentation& presentation, bool animated)
{
    m_presentation = presentation;
    emit presentationChanged(m_presentation, animated);
}
