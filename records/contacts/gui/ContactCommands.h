#pragma once
// The commands a contact answers in the contact list: Visit Web Site, Send Mail Message, the four Add
// Associated Record commands and the related records shown as search results or tagged.

// Installs the contact register's command router in the record lists, once at start-up.
void InstallContactCommands();
