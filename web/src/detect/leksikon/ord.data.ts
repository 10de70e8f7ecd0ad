// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const navneordSomOrd = // 49 navn
  `
August April Juni Mai Sommer Vinter Dag Vår Hans Finn Ring Strøm Vold Storm Lykke Liv Sol Fred Sand
Stein Skog Fjell Hammer Krok Rød Lang Rask Stolt Bonde Smed Furu Eik Bjørk Gran Hjelm Tom Andre
Endre Kalle Arve Ruta Luke Gjerde Inga Skar Klara Sina Bent Aksel
`;

export const tvetydigeNavn = // 32 navn
  `
Ana Andre Berg Butt Bye Dale Dean Dirk Don Eide Emir Endre Fosse Gran Grant Kalle Khan Knut Kris
Lien Linn Luke Max Maya Moa Ole Roman Sand Sten Storm Teddy Tran
`;
