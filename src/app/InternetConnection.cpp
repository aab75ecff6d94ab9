#include "InternetConnection.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

namespace {

InternetConnectionTest currentTest = &SystemReportsInternetConnection;

bool NetworkInformationLoaded()
{
    return QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend() ||
           QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool AnyInterfaceConnected()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

}   // namespace

bool IsInternetConnected()
{
    return currentTest();
}

bool SystemReportsInternetConnection()
{
    if (NetworkInformationLoaded())
        return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online;
    return AnyInterfaceConnected();
}

InternetConnectionTest SetInternetConnectionTest(InternetConnectionTest test)
{
    const InternetConnectionTest previous = currentTest;
    currentTest = test ? test : &SystemReportsInternetConnection;
    return previous;
}
