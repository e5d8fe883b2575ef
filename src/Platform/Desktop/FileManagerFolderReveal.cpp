#include "Platform/Desktop/FileManagerFolderReveal.h"

#include "Platform/Desktop/FileManagerReveal.h"

using namespace Qt::StringLiterals;

FileManagerFolderReveal& FileManagerFolderReveal::shared()
{
    static auto* reveal = new FileManagerFolderReveal();
    return *reveal;
}

FileManagerFolderReveal::FileManagerFolderReveal(QString busName, OpenFolder openFolder)
    : m_busName(std::move(busName)), m_openFolder(std::move(openFolder))
{
    if (!m_openFolder)
        m_openFolder = FreedesktopFileManagerReveal::desktopOpenFolder();
}

void FileManagerFolderReveal::showFolder(const QString& path, Completion done)
{
    const QUrl folder = QUrl::fromLocalFile(path);
    FreedesktopFileManagerReveal::ask(m_busName, u"ShowFolders"_s, folder, folder, m_openFolder, done, &m_context);
}
