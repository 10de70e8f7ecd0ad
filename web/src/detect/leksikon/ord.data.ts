// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).
// Ikke rediger for hånd: endre generatoren og kjør den på nytt.

export const navneordSomOrd = // 49 navn
  `
August April Juni Mai Sommer Vinter Dag Vår Hans Finn Ring Strøm Vold Storm Lykke Liv Sol Fred Sand
Stein Skog Fjell Hammer Krok Rød Lang Rask Stolt Bonde Smed Furu Eik Bjørk Gran Hjelm Tom Andre
Endre Kalle Arve Ruta Luke Gjerde Inga Skar Klara Sina Bent Aksel
`;

export const tvetydigeNavn = // 77 navn
  `
Amie Ana Andre Ann Anna Beer Berg Bill Bock Buck Buhl Butt Bye Carl Curt Dahl Dale Dean Dick Dirk
Don Dora Ea Earl Eddy Edit Eide Else Emir Endre Even Fosse Gran Grant Gun Holm Jack Jane Jean Jess
John Kalle Kent Khan Knut Kohl Kris Lea Lie Lien Linn Lone Luke Marc Maria Max May Maya Milo Moa Ole
Otto Rice Roman Rut Ruth Said Sand Sten Storm Tea Ted Teddy Tony Tor Tran Wold
`;
