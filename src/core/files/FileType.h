#pragma once
// The program's file kinds, shared by the file dialogs, the document container and the
// main frame. The numbers are stored and exchanged: never renumber. Values without a
// name here are still valid kinds (cast the number).

namespace Tessaline {

enum FileType : int {
    FILE_TYPE_PAC = 0, // garment
    FILE_TYPE_MTN = 2, // motion
    FILE_TYPE_POS = 3, // pose
    FILE_TYPE_AVT = 4, // avatar
    FILE_TYPE_ENVIRONMENT = 5,
    FILE_TYPE_MORPH_TARGET = 6,
    FILE_TYPE_DAE = 7,
    FILE_TYPE_ANM = 8,  // animation
    FILE_TYPE_PAN = 9,  // arrangement bounding volume
    FILE_TYPE_ARR = 10, // arrangement point
    FILE_TYPE_MEA = 11, // measure
    FILE_TYPE_OBJ = 12,
    FILE_TYPE_OBJ_TO_GARMENT = 13,
    FILE_TYPE_DXF = 15,
    FILE_TYPE_AI = 16,
    FILE_TYPE_AMX = 17,
    FILE_TYPE_BVH = 18,
    FILE_TYPE_PNG = 19,
    FILE_TYPE_IMAGE = 20,
    FILE_TYPE_OBJ_SEQUENCE = 21,
    FILE_TYPE_MC_2009 = 22,
    FILE_TYPE_MC_2010 = 23,
    FILE_TYPE_MC = 24,
    FILE_TYPE_MCX = 25,
    FILE_TYPE_PC2 = 26,
    FILE_TYPE_MDD = 27,
    FILE_TYPE_ZPRJ = 29, // project
    FILE_TYPE_PAC_WITH_TEXTURE = 33,
    FILE_TYPE_ZPAC = 34, // zipped garment
    FILE_TYPE_PACX = 36, // pattern
    FILE_TYPE_TCO = 37,
    FILE_TYPE_PSP = 38,
    FILE_TYPE_SMP = 39,
    FILE_TYPE_AVS = 40, // avatar style
    FILE_TYPE_CMP = 41, // camera projection
    FILE_TYPE_CMT = 42, // camera transformation
    FILE_TYPE_FAB = 50,
    FILE_TYPE_ZFAB = 51,
    FILE_TYPE_STP = 52,
    FILE_TYPE_SAP = 54,
    FILE_TYPE_SEW = 55,
    FILE_TYPE_FBX = 57,
    FILE_TYPE_BTN = 58, // button style
    FILE_TYPE_BTH = 59, // buttonhole style
    FILE_TYPE_LXO = 60,
    FILE_TYPE_HTML = 61,
    FILE_TYPE_ZACS = 62, // accessory
    FILE_TYPE_SST = 63,
    FILE_TYPE_RDP = 64,
    FILE_TYPE_PTP = 65,
    FILE_TYPE_ABC_HDF5 = 66,
    FILE_TYPE_ABC_OGAWA = 67,
    FILE_TYPE_ZBLC = 68, // block
    FILE_TYPE_ZMDR = 70,
    FILE_TYPE_CPT = 71,
    FILE_TYPE_ZSD = 73, // zipper slider
    FILE_TYPE_ZPL = 74, // zipper puller
    FILE_TYPE_CFG = 75,
    FILE_TYPE_SAMD = 76,
    FILE_TYPE_SIM = 77, // simulation record
    FILE_TYPE_PY = 78,
    FILE_TYPE_TRM = 79,  // trim
    FILE_TYPE_NONE = 82, // a container kind without a file type of its own
};

} // namespace Tessaline
