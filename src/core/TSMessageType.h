#pragma once
// The kinds of the one message dialog; the number decides title, buttons and answers.

enum TS_MessageType : int {
    TS_MESSAGE_INFORMATION = 0,
};
