#pragma once
// The picture previews the pictures subsystem gives the rest of the program: the Default Logo page's
// preview box, a picture pane that shows the named picture.

// Installs the logo preview's factory (SetLogoPreviewFactory); start-up runs it.
void InstallPicturePreviews();
