#pragma once

#include <string>

// The switch string of triangulate() read into flags (see triangulate.h for the letters).
struct TriangulateSwitches {
    bool planarGraph = false;      // p
    bool zeroBased = false;        // z
    bool fixedArea = false;        // a with a number
    double maxArea = -1.0;         // that number
    bool regionAreas = false;      // a without a number
    bool quality = false;          // q
    double minAngle = 20.0;        // degrees
    int noSteinerOnSegments = 0;   // Y count: 1 boundary segments stay whole, 2 every segment
    int maxAddedPoints = -1;       // S: most points refinement may add (-1: no limit given)
    bool edges = false;            // e
    bool neighbours = false;       // n
    bool noOutputSegments = false; // P
    bool noMarkers = false;        // B
    bool quiet = false;            // Q

    // Reads switches; false with error set for a letter that is not supported or a bad number.
    bool Parse(const char* switches);
    std::string error;
};
