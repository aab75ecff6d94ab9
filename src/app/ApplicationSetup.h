#pragma once
// What the process needs before the application object exists.

// Lets the embedded browser share OpenGL contexts, and switches its sandbox
// off when running as root, where the browser engine refuses to start with it;
// registers the scheme that serves term pages.
void PrepareApplication();
