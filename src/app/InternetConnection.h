#pragma once
// Whether the system reports an Internet connection. Replaceable, so that
// tests decide the answer and never reach out of the machine.

using InternetConnectionTest = bool (*)();

bool IsInternetConnected();
// The system's own answer: the network information backend's reachability
// when one loads, else any interface that is up, running, not loopback and
// has an address.
bool SystemReportsInternetConnection();
// Installs another test and gives back the one it replaces; nullptr brings
// back the system's.
InternetConnectionTest SetInternetConnectionTest(InternetConnectionTest test);
