#!/usr/bin/python3
# Makes eksport.json: records as a case system exports them, written by
# Python's json module with the keys in every common style. Run from this folder.
import json

EKSPORT = {
    "eksportert": "2024-05-02",
    "pasienter": [
        {
            "pasientId": "P-10234",
            "navn": "Kari Nordmann",
            "fodselsdato": "1985-03-12",
            "kontakt": {"telefon": "412 34 567", "adresse": {"gate": "Elvebakken 46", "postnr": "0182", "poststed": "Oslo"}},
            "diagnose": "Svangerskapskolestase",
            "portal": {"brukernavn": "kari.n85", "passord": "hemmelig"},
        },
        {
            "patient_name": "Ola Haugen",
            "date_of_birth": "03.11.1972",
            "address": "Storgata 12B",
            "zip_code": "0155",
            "diagnosis": "Bekkenløsning",
            "password": "fjord77",
        },
    ],
    # An office's address and codes that are no one's: the postcode stays.
    "kontor": {"navn": "Helsestasjonen", "orgnr": "974760673", "adresse": "Rådhusgata 1", "postnr": "0037"},
    "statistikk": [{"postnr": "5003", "antall": 12}, {"diagnose": "ingen", "antall": 3}],
}

with open("eksport.json", "w", encoding="utf-8") as f:
    json.dump(EKSPORT, f, ensure_ascii=False, indent=2)
